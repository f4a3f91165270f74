#pragma once
// ResetSpot: where a reset vehicle is put down: the lifted spot when it is clear, else the nearest free
// ground beside it.
#include "platform/math/Vector3.h"

#include <optional>

namespace tf {

class SceneObject;

// The vehicle's own colliders are passed over; triggers never count. A spot is clear when a box the size of
// the vehicle's chassis, upright on the heading, touches nothing there and has the ground (a collider on one
// of groundLayers) below it with nothing solid in between.
class ResetSpot {
public:
    // Rings searched around the lifted spot for free ground, one metre apart.
    static constexpr int kRings = 25;

    ResetSpot(const SceneObject& vehicle, float headingDegrees, int groundLayers);

    // The height of the ground below a clear spot (the origin's x and z, its y the height to look from).
    std::optional<float> GroundBelow(const Vector3& origin) const;
    // The nearest spot on free ground around lifted, the origin standing on the ground; none within kRings.
    std::optional<Vector3> NearestFreeGround(const Vector3& lifted) const;

private:
    const SceneObject& vehicle_;
    float heading_;
    int groundLayers_;
    Vector3 size_{1.6f, 1.2f, 3.4f};
    Vector3 center_{0.f, 1.2f, 0.f};
};

} // namespace tf
