#pragma once
// CameraOrder: which cameras a frame draws, and in what order.
#include <vector>

namespace tf {

class Camera;

// Render-texture cameras first (the screen cameras may show their pictures), then by depth. A screen camera
// that a later one paints over entirely (a sky or colour clear across the whole window) is left out: its
// picture would never be seen, and in a software renderer a whole scene costs as much as the rest of the frame.
std::vector<Camera*> CamerasToDraw(std::vector<Camera*> cameras);

// Whether a camera's picture replaces everything under it on its target.
bool PaintsOverAll(const Camera& camera);

} // namespace tf
