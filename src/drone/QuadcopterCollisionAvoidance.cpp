/*
 * Adds a push away from an obstacle to the desired velocity, as a listener of the flight
 * controller. The path listener overwrites that velocity at priority 0, so this one must run after
 * it, at priority 1, for its push to survive.
 */
#include "drone/QuadcopterCollisionAvoidance.h"

#include "drone/QuadcopterController.h"
#include "drone/QuadcopterPathController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace tf {

void QuadcopterCollisionAvoidance::Start() {
    controller = gameObject()->GetComponent<QuadcopterController>();
    pathController = gameObject()->GetComponent<QuadcopterPathController>();
    if (!controller) {
        Log::Error("Quadcopter collision avoidance " + gameObject()->name + " has no quadcopter controller");
        return;
    }
    controller->AddCalculateDesiredVelocityListener(
        VelocityListener(this, &QuadcopterCollisionAvoidance::CalculateDesiredWorldVelocity), 1);
}

void QuadcopterCollisionAvoidance::CalculateDesiredWorldVelocity(VelocityContext& context) {
    const QuadcopterPathController* path = pathController.get();
    if (!(path && path->FollowPath()) && !enableOnFreeFlight) return;
    const Rigidbody* body = controller ? controller->Body() : nullptr;
    if (!body) return;

    const Vector3 velocity = body->velocity();
    // A body that is almost still has no usable direction of motion, so the sweep looks along the
    // drone's forward axis.
    const Vector3 look = velocity.sqrMagnitude() < 1e-10f ? transform().forward() : velocity.normalized();
    RaycastHit hit;
    if (!Physics::SphereCast(body->position(), checkRadius, look, hit, maxSeeAhead, checkMask)) return;
    // A sweep that starts touching reports distance 0: treat it as the nearest possible obstacle.
    const float distance = std::max(hit.distance, 1e-3f);
    // With the default settings, an obstacle 1 m ahead at 0.25 m/s gives a push of 0.5; at 1 m/s
    // it would give 2 and is cut to 1.
    const Vector3 push = hit.normal * (maxSeeAhead / distance) * maxAvoidForce * velocity.magnitude();
    avoidanceForce = Vector3::ClampMagnitude(push, maxAvoidForce);
    context.DesiredWorldVelocity += avoidanceForce;
}

} // namespace tf
