/*
 * The fields link the panel to the scene: OnGUI reads the controls into them, and Update writes
 * the light's colour and the two water intensities out. The mirror's switch and opacity are
 * instead written straight from OnGUI. The frame rate is read apart from both, on a repeating
 * timer.
 */
#include "camera/FrameCount.h"

#include "camera/MirrorReflection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

#include <sstream>

namespace tf {

void FrameCount::Awake() { mirrorReflection = engine().FindObjectOfType<MirrorReflection>(); }

void FrameCount::Start() {
    // Without this copy, Update would replace the scene's light colour with the default value of
    // lightColor.
    if (Light* light = directLight.get()) lightColor = light->color;
    style = GuiStyle{25, Color::white()};
    InvokeRepeating(&FrameCount::GetFrameCount, 0.f, intevalTime);
}

void FrameCount::GetFrameCount() {
    const std::uint64_t n = Time::frameCount();
    // Divides by the nominal interval, which must be above zero: 60 frames over 2 seconds give 30.
    // The first reading comes without delay and counts from frame 0.
    frameCount = static_cast<float>(n - lastFrameCount) / intevalTime;
    lastFrameCount = currenFrameCount = n;
}

void FrameCount::Update() {
    // Written every frame, so a colour set on the light elsewhere lasts only until the next
    // Update.
    if (Light* light = directLight.get()) light->color = lightColor;
    if (oceanMat) {
        oceanMat->SetFloat("_ReflectionIntensity", reflectionIntensity);
        oceanMat->SetFloat("_ShoreLineIntensity", shoreLineIntensity);
    }
}

void FrameCount::OnGUI(Gui& gui) {
    gui.BeginVertical(false);
    std::ostringstream reading;
    reading << "frame:" << frameCount; // shortest form: "frame:30", "frame:29.5"
    gui.LayoutLabel(reading.str(), &style);
    gui.LayoutLabel("press w,s,a,d to move.");
    gui.LayoutLabel("press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.");
    gui.LayoutLabel("light red");
    lightColor.r = gui.LayoutHorizontalScrollbar(lightColor.r, 0.1f, 0.f, 1.f, kScrollbarWidth);
    gui.LayoutLabel("light green");
    lightColor.g = gui.LayoutHorizontalScrollbar(lightColor.g, 0.1f, 0.f, 1.f, kScrollbarWidth);
    gui.LayoutLabel("light blue");
    lightColor.b = gui.LayoutHorizontalScrollbar(lightColor.b, 0.1f, 0.f, 1.f, kScrollbarWidth);
    gui.LayoutLabel("Shore line intensity:");
    shoreLineIntensity = gui.LayoutHorizontalScrollbar(shoreLineIntensity, 0.2f, 0.f, 5.f, kScrollbarWidth);
    gui.LayoutLabel("alpha:");
    alpha = gui.LayoutHorizontalScrollbar(alpha, 0.1f, 0.f, 1.f, kScrollbarWidth);
    MirrorReflection* mirror = mirrorReflection.get();
    // Without a mirror the reflection controls are left out and alpha stays a value of the panel
    // alone. Hiding the intensity bar keeps its value, which Update still writes to the material.
    if (mirror) {
        mirror->enableMirrorReflection = gui.LayoutToggle(mirror->enableMirrorReflection, "Mirror reflection");
        if (mirror->enableMirrorReflection) {
            gui.LayoutLabel("Reflection intensity:");
            reflectionIntensity = gui.LayoutHorizontalScrollbar(reflectionIntensity, 0.1f, 0.f, 1.f, kScrollbarWidth);
        }
        mirror->alpha = alpha;
    }
    gui.EndVertical();
}

} // namespace tf
