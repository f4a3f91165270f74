#pragma once
// Palette: the game's one set of colours (warm afternoon light on a low-poly farm). Every material, prefab and
// widget takes its colour from here, so the look is changed in one place (docs/art-direction.md names them).
#include "platform/math/Color.h"

namespace tf {

// The ground, the crops and the scenery, from untouched scrub to stubble.
struct FarmPalette {
    static constexpr Color grass{0.42f, 0.64f, 0.24f, 1.f};    // meadow green, sunlit
    static constexpr Color grassShade{0.29f, 0.5f, 0.2f, 1.f}; // tufts and the far hills
    static constexpr Color road{0.66f, 0.55f, 0.4f, 1.f};      // packed dirt track
    static constexpr Color soil{0.62f, 0.46f, 0.29f, 1.f};     // unworked ground, scrubby
    static constexpr Color scrub{0.46f, 0.45f, 0.26f, 1.f};    // olive scrubland still to plane
    static constexpr Color dryTuft{0.7f, 0.63f, 0.38f, 1.f};   // withered grass among the scrub
    static constexpr Color planed{0.7f, 0.53f, 0.34f, 1.f};    // bare levelled earth
    static constexpr Color plowed{0.4f, 0.25f, 0.14f, 1.f};    // plowed furrows
    static constexpr Color sown{0.47f, 0.33f, 0.19f, 1.f};     // sown rows
    static constexpr Color dry{0.76f, 0.64f, 0.42f, 1.f};      // dry patch still to water
    static constexpr Color wet{0.28f, 0.19f, 0.12f, 1.f};      // watered dark soil
    static constexpr Color shoots{0.46f, 0.7f, 0.26f, 1.f};    // green shoots in wet soil
    static constexpr Color weak{0.72f, 0.72f, 0.36f, 1.f};     // crop before spraying
    static constexpr Color healthy{0.22f, 0.56f, 0.2f, 1.f};   // sprayed crop
    static constexpr Color wheat{0.93f, 0.76f, 0.32f, 1.f};    // golden wheat
    static constexpr Color corn{0.38f, 0.62f, 0.2f, 1.f};      // tall corn stalks
    static constexpr Color cornCob{0.98f, 0.82f, 0.3f, 1.f};
    static constexpr Color cotton{0.97f, 0.96f, 0.92f, 1.f}; // cotton bolls
    static constexpr Color stubble{0.78f, 0.66f, 0.4f, 1.f}; // after the harvest
    static constexpr Color bush{0.2f, 0.5f, 0.15f, 1.f};
    static constexpr Color water{0.25f, 0.52f, 0.72f, 1.f}; // pond, tinted by the sky
    static constexpr Color shore{0.74f, 0.67f, 0.5f, 1.f};
    static constexpr Color reed{0.48f, 0.56f, 0.25f, 1.f};
    static constexpr Color wood{0.55f, 0.35f, 0.19f, 1.f};
    static constexpr Color barnRed{0.7f, 0.18f, 0.12f, 1.f};
    static constexpr Color wall{0.92f, 0.87f, 0.77f, 1.f}; // whitewashed planks
    static constexpr Color roof{0.33f, 0.3f, 0.32f, 1.f};
    static constexpr Color rock{0.58f, 0.56f, 0.52f, 1.f};
    static constexpr Color trunk{0.42f, 0.27f, 0.14f, 1.f};
    static constexpr Color leaves{0.2f, 0.45f, 0.17f, 1.f}; // oak
    static constexpr Color pine{0.12f, 0.34f, 0.2f, 1.f};
    static constexpr Color birch{0.5f, 0.66f, 0.22f, 1.f};
    static constexpr Color flower{0.96f, 0.86f, 0.3f, 1.f};
};

// The sky and the light: afternoon sun, a pale horizon and fog of the same tint.
struct SkyPalette {
    static constexpr Color zenith{0.36f, 0.58f, 0.86f, 1.f};
    static constexpr Color horizon{0.86f, 0.86f, 0.8f, 1.f};
    static constexpr Color sun{1.f, 0.93f, 0.78f, 1.f};      // warm key light
    static constexpr Color ambient{0.5f, 0.55f, 0.62f, 1.f}; // cool fill from the sky
    static constexpr Color fog{0.8f, 0.83f, 0.8f, 1.f};
    static constexpr Color cloud{1.f, 0.98f, 0.95f, 1.f};
};

// Paint, metal, rubber and glass of the tractors and machines.
struct MachinePalette {
    static constexpr Color yellow{0.96f, 0.76f, 0.12f, 1.f};
    static constexpr Color red{0.82f, 0.16f, 0.1f, 1.f};
    static constexpr Color green{0.18f, 0.52f, 0.22f, 1.f};
    static constexpr Color steel{0.58f, 0.6f, 0.62f, 1.f};
    static constexpr Color dark{0.13f, 0.13f, 0.14f, 1.f};
    static constexpr Color tyre{0.09f, 0.09f, 0.09f, 1.f};
    static constexpr Color glass{0.62f, 0.8f, 0.9f, 1.f};
    static constexpr Color blue{0.17f, 0.37f, 0.76f, 1.f};
    static constexpr Color orange{0.96f, 0.52f, 0.12f, 1.f};
    static constexpr Color pro{0.56f, 0.18f, 0.6f, 1.f}; // pro machines are purple
    static constexpr Color white{0.95f, 0.95f, 0.93f, 1.f};
};

// Markings on the ground: where to go, what to avoid, what to pick up.
struct ZonePalette {
    static constexpr Color guide{1.f, 0.85f, 0.12f, 1.f}; // guide arrows
    static constexpr Color drop{0.22f, 0.8f, 0.95f, 1.f}; // where to set a machine down
    static constexpr Color finish{0.14f, 0.85f, 0.32f, 1.f};
    static constexpr Color danger{0.9f, 0.17f, 0.1f, 1.f};
    static constexpr Color stripe{0.96f, 0.96f, 0.94f, 1.f};
    static constexpr Color coin{1.f, 0.82f, 0.14f, 1.f};
    static constexpr Color dirt{0.36f, 0.24f, 0.12f, 0.f}; // overlay, alpha set by the level
    static constexpr Color foam{0.96f, 0.97f, 1.f, 0.f};
};

// The interface: menus, dialogs and the HUD. Panels are deep leaf green edged in straw, buttons harvest orange.
struct MenuPalette {
    static constexpr Color backdrop{0.2f, 0.36f, 0.15f, 1.f};    // behind a menu with no farm in view
    static constexpr Color farmTint{0.05f, 0.09f, 0.04f, 0.3f};  // over the menu's farm: calms it behind text
    static constexpr Color panel{0.12f, 0.19f, 0.1f, 1.f};       // opaque: nothing shows through
    static constexpr Color outline{0.95f, 0.83f, 0.52f, 1.f};    // straw edge of panels and buttons
    static constexpr Color shadow{0.f, 0.f, 0.f, 0.35f};         // soft drop shadow
    static constexpr Color rim{0.03f, 0.05f, 0.02f, 0.85f};      // outline of HUD text over the scene
    static constexpr Color hudButton{0.06f, 0.09f, 0.05f, 0.5f}; // see-through drive buttons: dark, so text reads
    static constexpr Color button{0.95f, 0.6f, 0.15f, 1.f};
    static constexpr Color buttonEdge{0.48f, 0.26f, 0.07f, 1.f}; // darker rim of a button
    static constexpr Color lockedButton{0.47f, 0.45f, 0.42f, 1.f};
    static constexpr Color overlay{0.04f, 0.06f, 0.03f, 0.72f}; // dims the screen behind a dialog
    static constexpr Color pictureVeil{0.04f, 0.06f, 0.03f, 0.45f}; // over a locked item's picture: still seen
    static constexpr Color mark{0.36f, 0.84f, 0.32f, 1.f};      // completed, owned, on
    static constexpr Color text{1.f, 0.98f, 0.93f, 1.f};        // cream on green and orange
    static constexpr Color title{1.f, 0.87f, 0.48f, 1.f};       // titles in the display face
    static constexpr Color coin{1.f, 0.82f, 0.2f, 1.f};         // coin icon and counts
    static constexpr Color track{0.08f, 0.1f, 0.07f, 0.7f};     // slider groove
};

} // namespace tf
