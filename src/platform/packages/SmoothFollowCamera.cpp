#include "platform/packages/SmoothFollowCamera.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace tf {
namespace {
// Heading of a transform's forward on the ground plane, degrees; fallback when it points straight up or down.
float Heading(const Transform& t, float fallback) {
    const Vector3 f = t.forward();
    if (f.x * f.x + f.z * f.z < 1e-8f) return fallback;
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
} // namespace

void SmoothFollowCamera::LateUpdate() {
    SceneObject* followed = target.get();
    if (!followed) return;
    const Transform& t = followed->transform();
    const Vector3 goal = t.position();
    if (!placed_) {
        // Start from where the camera stands, so the first frames ease in rather than jump.
        yaw_ = Heading(transform(), 0.f);
        placed_ = true;
    }
    const float dt = Time::deltaTime();
    // Exponential easing: the same approach whatever the frame rate.
    yaw_ = Mathf::LerpAngle(yaw_, Heading(t, yaw_), 1.f - std::exp(-rotationDamping * dt));
    const float y = Mathf::Lerp(transform().position().y, goal.y + height, 1.f - std::exp(-heightDamping * dt));

    Vector3 pos = goal - Quaternion::Euler(0.f, yaw_, 0.f) * Vector3::forward() * distance;
    pos.y = y;
    transform().SetPosition(pos);
    transform().LookAt(goal);
}

} // namespace tf
