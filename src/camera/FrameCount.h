#pragma once
// FrameCount: the water demonstration panel: frames per second, the light's colour, the water's shore line,
// opacity and reflection, through the immediate-mode GUI.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Color.h"
#include "platform/ui/Gui.h"

#include <cstdint>
#include <memory>

namespace tf {

class Light;
class Material;
class MirrorReflection;

class FrameCount : public Script {
public:
    Ref<Light> directLight;
    Ref<MirrorReflection> mirrorReflection; // the scene's mirror, found at creation
    std::shared_ptr<Material> oceanMat;     // the water material
    float frameCount = 0.f;                 // frames per second of the last reading
    std::uint64_t lastFrameCount = 0;
    std::uint64_t currenFrameCount = 0;
    float intevalTime = 1.f; // seconds between readings
    Color lightColor;
    GuiStyle style;
    float reflectionIntensity = 0.3f;
    float shoreLineIntensity = 4.8f;
    float alpha = 0.7f;

    // Takes a reading of the frame rate; repeats every intevalTime seconds.
    void GetFrameCount();

    static constexpr float kScrollbarWidth = 200.f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI(Gui& gui) override;
};

} // namespace tf
