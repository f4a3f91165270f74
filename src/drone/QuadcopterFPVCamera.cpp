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
    const float height = static_cast<float>(cameraHeight);
    gui.DrawTexture({0.f, static_cast<float>(Screen::height()) - height, static_cast<float>(cameraWidth), height},
                    renderTexture.get());
}

} // namespace tf
