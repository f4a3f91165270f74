#pragma once
// Colours of the low-poly farm: plain colours chosen so that worked and unworked ground, the machines and
// the zones read at a glance.
#include "platform/math/Color.h"

namespace tf::content {

struct FarmPalette {
    static constexpr Color grass{0.38f, 0.62f, 0.25f, 1.f};
    static constexpr Color road{0.55f, 0.5f, 0.42f, 1.f};
    static constexpr Color soil{0.62f, 0.47f, 0.3f, 1.f};       // unworked ground
    static constexpr Color plowed{0.36f, 0.22f, 0.12f, 1.f};    // plowed furrows
    static constexpr Color sown{0.45f, 0.33f, 0.18f, 1.f};      // sown rows
    static constexpr Color dry{0.74f, 0.64f, 0.42f, 1.f};       // dry patch still to water
    static constexpr Color wet{0.27f, 0.2f, 0.14f, 1.f};        // watered
    static constexpr Color weak{0.7f, 0.72f, 0.35f, 1.f};       // crop before spraying
    static constexpr Color healthy{0.18f, 0.55f, 0.2f, 1.f};    // sprayed crop
    static constexpr Color wheat{0.9f, 0.76f, 0.3f, 1.f};
    static constexpr Color corn{0.35f, 0.6f, 0.2f, 1.f};
    static constexpr Color cotton{0.95f, 0.95f, 0.92f, 1.f};
    static constexpr Color stubble{0.72f, 0.62f, 0.36f, 1.f};
    static constexpr Color bush{0.2f, 0.4f, 0.16f, 1.f};
    static constexpr Color water{0.2f, 0.45f, 0.8f, 1.f};
    static constexpr Color wood{0.5f, 0.32f, 0.17f, 1.f};
    static constexpr Color barnRed{0.66f, 0.14f, 0.1f, 1.f};
    static constexpr Color wall{0.88f, 0.85f, 0.78f, 1.f};
    static constexpr Color roof{0.3f, 0.3f, 0.34f, 1.f};
    static constexpr Color trunk{0.4f, 0.26f, 0.13f, 1.f};
    static constexpr Color leaves{0.13f, 0.42f, 0.16f, 1.f};
};

struct MachinePalette {
    static constexpr Color yellow{0.95f, 0.75f, 0.1f, 1.f};
    static constexpr Color red{0.8f, 0.13f, 0.08f, 1.f};
    static constexpr Color green{0.15f, 0.5f, 0.2f, 1.f};
    static constexpr Color steel{0.55f, 0.57f, 0.6f, 1.f};
    static constexpr Color dark{0.12f, 0.12f, 0.13f, 1.f};
    static constexpr Color tyre{0.08f, 0.08f, 0.08f, 1.f};
    static constexpr Color glass{0.6f, 0.8f, 0.9f, 1.f};
    static constexpr Color blue{0.15f, 0.35f, 0.75f, 1.f};
    static constexpr Color orange{0.95f, 0.5f, 0.1f, 1.f};
    static constexpr Color pro{0.55f, 0.15f, 0.6f, 1.f}; // pro machines are purple
    static constexpr Color white{0.95f, 0.95f, 0.95f, 1.f};
};

struct ZonePalette {
    static constexpr Color guide{1.f, 0.85f, 0.1f, 1.f};  // guide arrows
    static constexpr Color drop{0.2f, 0.8f, 0.95f, 1.f};  // where to set a machine down
    static constexpr Color finish{0.1f, 0.85f, 0.3f, 1.f};
    static constexpr Color danger{0.9f, 0.15f, 0.1f, 1.f};
    static constexpr Color stripe{0.95f, 0.95f, 0.95f, 1.f};
    static constexpr Color coin{1.f, 0.82f, 0.1f, 1.f};
    static constexpr Color dirt{0.35f, 0.24f, 0.12f, 0.f}; // overlay, alpha set by the level
    static constexpr Color foam{0.96f, 0.97f, 1.f, 0.f};
};

// The ground's layer: a loaded prop that touches it has fallen off.
constexpr int kGroundLayer = 8;

} // namespace tf::content
