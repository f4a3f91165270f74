/*
 * Supplies the desired velocity that takes the drone to a destination, along navigation mesh
 * corners or straight through the air. Setting a destination computes the route but does not start
 * the flight; that needs SetFollowPath. The flight controller then calls the listener in its
 * steps, and arrival ends the flight and notifies the subscribers.
 */
#include "drone/QuadcopterPathController.h"

#include "drone/QuadcopterController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace tf {

void QuadcopterPathController::Start() {
    controller = gameObject()->GetComponent<QuadcopterController>();
    if (!controller) {
        Log::Error("Quadcopter path controller " + gameObject()->name + " has no quadcopter controller");
        return;
    }
    controller->AddCalculateDesiredVelocityListener(
        VelocityListener(this, &QuadcopterPathController::CalculateDesiredWorldVelocity), 0);
}

void QuadcopterPathController::SetWorldDestination(const Vector3& destination) {
    worldDestination = destination;
    bool found = NavMesh::CalculatePath(BodyPosition(), destination, navMeshMask, path);
    // A partial path counts as no path: the drone then flies straight to the destination.
    freeFlightDestination = !found || path.status != NavMeshPathStatus::PathComplete;
    currentCornerIndex = 0;
}

void QuadcopterPathController::SetFollowPath(bool follow) {
    followPath = follow;
    if (!follow) StopFollowing();
}

void QuadcopterPathController::StopPathFollowing() { StopFollowing(); }

void QuadcopterPathController::AddOnStopFollowingPath(const MemberAction<>& listener) {
    OnStopFollowingPath.push_back(listener);
}

void QuadcopterPathController::RemoveOnStopFollowingPath(const MemberAction<>& listener) {
    // Removes one matching entry; an unknown listener is ignored.
    auto it = std::find(OnStopFollowingPath.begin(), OnStopFollowingPath.end(), listener);
    if (it != OnStopFollowingPath.end()) OnStopFollowingPath.erase(it);
}

void QuadcopterPathController::StopFollowing() {
    // Cleared before the calls, so a listener that starts a new flight is not overruled
    // afterwards.
    followPath = false;
    // A listener may unsubscribe while we call them.
    const std::vector<MemberAction<>> listeners = OnStopFollowingPath;
    for (const MemberAction<>& listener : listeners) listener();
}

Vector3 QuadcopterPathController::BodyPosition() const {
    const QuadcopterController* c = controller.get();
    const Rigidbody* body = c ? c->Body() : nullptr;
    return body ? body->position() : transform().position();
}

void QuadcopterPathController::FlyTowards(VelocityContext& context, const Vector3& delta) const {
    // Beyond maxSpeed the length is cut; nearer, the speed equals the remaining distance, so the
    // drone slows as it arrives. With a maxSpeed of 2, 5 m away gives 2 and 0.5 m gives 0.5.
    context.DesiredWorldVelocity = Vector3::ClampMagnitude(delta, maxSpeed);
    if (faceDestination) context.desiredDirection = Vector3(delta.x, 0.f, delta.z).normalized();
}

void QuadcopterPathController::CalculateDesiredWorldVelocity(VelocityContext& context) {
    if (!followPath) return;
    const Vector3 position = BodyPosition();

    if (freeFlightDestination) {
        Vector3 delta = worldDestination - position;
        // The stop notifies listeners at once, yet this step still steers to the destination.
        if (delta.magnitude() < pathLastCornerDistanceTreshold) StopFollowing();
        FlyTowards(context, delta);
        return;
    }

    const int cornerCount = static_cast<int>(path.corners.size());
    // Passing the last corner leaves the index equal to the count, so the stop comes one step
    // later.
    if (path.status == NavMeshPathStatus::PathInvalid || currentCornerIndex >= cornerCount) {
        StopFollowing();
        return;
    }
    Vector3 corner = path.corners[currentCornerIndex] + Vector3::up() * minPathCornerHeight;
    // Intermediate corners and the final one have separate arrival distances.
    float reach = currentCornerIndex < cornerCount - 1 ? pathCornerDistanceTreshold : pathLastCornerDistanceTreshold;
    // The index moves on now, but this step still heads for the corner just reached; the next step
    // takes the new one.
    if (Vector3::Distance(position, corner) <= reach) ++currentCornerIndex;
    FlyTowards(context, corner - position);
}

} // namespace tf
