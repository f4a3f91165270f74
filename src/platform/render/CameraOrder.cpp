/*
 * Decides the drawing order of a frame's cameras and drops screen cameras whose picture would be
 * fully covered. The sort puts texture cameras in front, which lets the later search treat the
 * rest of the list as screen cameras only.
 */
#include "platform/render/CameraOrder.h"

#include "platform/render/Camera.h"

#include <algorithm>

namespace tf {

bool PaintsOverAll(const Camera& camera) {
    const bool clearsAll =
        camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    const ViewportRect& r = camera.rect;
    // Compares edges, not size: x = -0.1 with width 1 ends at 0.9, so it does not cover.
    return clearsAll && r.x <= 0.f && r.y <= 0.f && r.x + r.width >= 1.f && r.y + r.height >= 1.f;
}

std::vector<Camera*> CamerasToDraw(std::vector<Camera*> cameras) {
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    // The last screen camera that paints over the whole window hides every screen camera before it.
    auto firstScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    // Walks back from the last camera to the nearest covering one. With screen cameras A (skybox),
    // B (full solid colour) and C (depth only), C is passed over, B matches and A is erased. The
    // erase invalidates the iterators, so the loop must end there.
    for (auto it = cameras.end(); it != firstScreen;) {
        --it;
        if (PaintsOverAll(**it)) {
            cameras.erase(firstScreen, it);
            break;
        }
    }
    return cameras;
}

} // namespace tf
