#pragma once
// RenderSettings: the scene's ambient light, fog and sky, read by the renderer every frame.
#include "platform/math/Color.h"
#include "platform/render/Material.h"

#include <memory>

namespace tf {

// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.72f, 0.80f, 0.88f, 1.f};
    float fogDensity = 0.01f;      // exponential modes
    float fogStartDistance = 60.f; // linear mode, metres from the camera
    float fogEndDistance = 300.f;  // drawn nearer where the draw distance is shorter, so fog hides its edge
    // The sky of cameras that clear to the sky; nullptr draws the gradient of the three colours below.
    std::shared_ptr<Material> skybox;
    Color skyTopColor{0.30f, 0.52f, 0.86f, 1.f};
    Color skyHorizonColor{0.78f, 0.87f, 0.95f, 1.f};
    Color skyGroundColor{0.42f, 0.40f, 0.36f, 1.f};
    // Clouds drawn in the gradient sky (where the quality level allows them), and their colour.
    bool clouds = false;
    Color cloudColor{1.f, 1.f, 1.f, 1.f};

    // The settings in force (one set for the process, like the scene's lighting).
    static RenderSettings& current();
    // Back to the defaults above.
    static void ResetDefaults() { current() = RenderSettings{}; }
};

} // namespace tf
