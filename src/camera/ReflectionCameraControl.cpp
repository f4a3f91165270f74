/*
 * Hooks a pair of callbacks onto the camera beside it, so the global culling flag follows this
 * script's enabled state while that camera draws.
 */
#include "camera/ReflectionCameraControl.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace tf {

void ReflectionCameraControl::Awake() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    camera->AddRenderCallbacks(
        *this, [this] { Graphics::invertCulling = enabled(); }, [] { Graphics::invertCulling = false; });
}

void ReflectionCameraControl::OnDestroy() { Graphics::invertCulling = false; }

} // namespace tf
