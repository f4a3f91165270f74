/*
 * Renders the drone's camera by hand at a limited rate and draws its texture in the screen corner.
 * The camera component is switched off at start, so pictures come from the explicit render calls,
 * while the drawing repeats the latest one.
 */
#include "drone/QuadcopterFPVCamera.h"

#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

namespace tf {

void QuadcopterFPVCamera::Start() {
    if (Camera* c = camera.get()) c->SetEnabled(false);
}

void QuadcopterFPVCamera::Update() {
    if (!render) return;
    if (cameraFpsLimit <= 0) {
        RenderNow();
        return;
    }
    fpsTimer += Time::deltaTime();
    // A limit of 15 waits about 0.067 s; with 0.02 s frames the fourth frame reaches it, at 0.08.
    if (fpsTimer >= 1.f / static_cast<float>(cameraFpsLimit)) {
        fpsTimer = 0.f;
        RenderNow();
    }
}

void QuadcopterFPVCamera::RenderNow() {
    Camera* c = camera.get();
    if (!c) return;
    c->Render();
    ++renderCount_;
}

void QuadcopterFPVCamera::OnGUI(Gui& gui) {
    const float width = static_cast<float>(cameraWidth), height = static_cast<float>(cameraHeight);
    const float bottom = static_cast<float>(Screen::height());
    if (frameWidth <= 0) {
        gui.DrawTexture({0.f, bottom - height, width, height}, renderTexture.get());
        return;
    }
    // The frame keeps to the corner; its caption sits in the band above the picture.
    const float border = static_cast<float>(frameWidth);
    // For a 320 by 180 picture and a border of 4, the box is 328 by 210: two borders plus the 22
    // pixel caption.
    gui.Box({0.f, bottom - height - 2.f * border - kCaptionBand, width + 2.f * border,
             height + 2.f * border + kCaptionBand},
            "Drone camera");
    gui.DrawTexture({border, bottom - height - border, width, height}, renderTexture.get());
}

} // namespace tf
