/*
 * Steers an object along a list of path corners. SetDestination stores the target and Replan asks
 * the mesh for corners; each Update then replans if a bake has happened since, and Advance picks a
 * speed, uses up corners and fits the height to the mesh. Warp alone sets onMesh_, which gates
 * both planning and movement. ResetPath clears path, speed and velocity together.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/nav/detail/NavMeshData.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
// Within this of the stopping point the agent counts as arrived, metres.
constexpr float kArriveEpsilon = 1e-4f;
} // namespace

void NavMeshAgent::OnEnable() {
    if (!Warp(transform().position()))
        Log::Error("NavMeshAgent on '" + gameObject()->name + "' is not close enough to the navigation mesh");
}

void NavMeshAgent::OnDisable() { ResetPath(); }

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshWorld& world = NavMeshWorld::Of(engine());
    const NavMeshData* mesh = world.mesh();
    NavMeshHit hit;
    // The agent height doubles as the search distance: at the default 2 m, a position farther than
    // that from the mesh leaves the object unmoved and off the mesh.
    onMesh_ = mesh && mesh->SamplePosition(position, hit, world.settings.agentHeight, areaMask);
    ResetPath();
    // Read after mesh(), which may itself have baked and raised the count.
    plannedOnBake_ = world.bakeCount();
    if (onMesh_) transform().SetPosition(hit.position);
    return onMesh_;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    nextCorner_ = 0;
    hasPath_ = false;
    currentSpeed_ = 0.f;
    velocity_ = Vector3::zero();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) {
        Log::Error("SetDestination needs an active, enabled NavMeshAgent ('" + gameObject()->name + "')");
        return false;
    }
    if (!onMesh_ && !Warp(transform().position())) {
        Log::Error("SetDestination: NavMeshAgent '" + gameObject()->name + "' is not on the navigation mesh");
        return false;
    }
    destination_ = target;
    return Replan();
}

bool NavMeshAgent::Replan() {
    NavMeshWorld& world = NavMeshWorld::Of(engine());
    const NavMeshData* mesh = world.mesh();
    plannedOnBake_ = world.bakeCount();
    // ResetPath zeroes the speed, so it is saved here and put back once a path is found; a walking
    // agent given a new target then keeps its pace. If planning fails it stays at zero, without a
    // path.
    const float keepSpeed = currentSpeed_;
    ResetPath();
    if (!mesh || !mesh->CalculatePath(transform().position(), destination_, areaMask, path_)) return false;
    // Corner 0 is the agent's own place on the mesh.
    nextCorner_ = 1;
    hasPath_ = true;
    currentSpeed_ = keepSpeed;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    float total = 0.f;
    Vector3 from = transform().position();
    for (size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        total += Vector3::Distance(from, path_.corners[i]);
        from = path_.corners[i];
    }
    return total;
}

void NavMeshAgent::Update() {
    if (!onMesh_) return;
    NavMeshWorld& world = NavMeshWorld::Of(engine());
    // Asking for the mesh re-bakes it if sources changed; a path planned on the old one is planned again.
    world.mesh();
    // Replan records the new count even when it fails, so a failed plan is not tried again every
    // frame.
    if (world.bakeCount() != plannedOnBake_) {
        if (hasPath_) Replan();
        else plannedOnBake_ = world.bakeCount();
    }
    const float dt = Time::deltaTime();
    // Advance divides by dt, so a frame with no elapsed time is skipped.
    if (dt > 0.f) Advance(dt);
}

void NavMeshAgent::Advance(float dt) {
    if (!hasPath_) return;
    const float accel = std::max(acceleration, 0.f);
    const float toStop = std::max(0.f, remainingDistance() - stoppingDistance);
    float desired = isStopped ? 0.f : speed;
    // The highest speed from which braking at accel still stops within toStop, v = sqrt(2as). At 8
    // m/s² with 1 m left that is 4 m/s, so the default 3.5 m/s is first reduced about 0.77 m
    // before the stop.
    if (autoBraking) desired = std::min(desired, std::sqrt(2.f * accel * toStop));
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, desired, accel * dt);

    const Vector3 start = transform().position();
    Vector3 pos = start;
    // The cap at toStop keeps a long frame from carrying the agent past its stopping point, with
    // or without autoBraking.
    float step = std::min(currentSpeed_ * dt, toStop);
    while (step > 0.f && nextCorner_ < path_.corners.size()) {
        const Vector3 corner = path_.corners[nextCorner_];
        const float d = Vector3::Distance(pos, corner);
        // One step can pass several corners: a 0.5 m step with a corner 0.2 m away leaves 0.3 m
        // for the next leg. A corner at zero distance is taken here too, so the division below has
        // a positive d.
        if (d <= step) {
            pos = corner;
            step -= d;
            ++nextCorner_;
        } else {
            pos += (corner - pos) * (step / d);
            step = 0.f;
        }
    }
    // Straight legs between corners may leave uneven ground, so the height is read from the mesh;
    // if the snap fails, pos stays as it was.
    if (const NavMeshData* mesh = NavMeshWorld::Of(engine()).mesh()) mesh->SnapToSurface(pos, areaMask);
    transform().SetPosition(pos);
    velocity_ = (pos - start) / dt;
    TurnTowards(velocity_, dt);

    if (nextCorner_ >= path_.corners.size()) {
        // The last corner is the destination (or the nearest reachable point): the path is used up.
        ResetPath();
    } else if (remainingDistance() <= stoppingDistance + kArriveEpsilon) {
        // Stopped short by stoppingDistance: the path is kept, so hasPath() stays true.
        currentSpeed_ = 0.f;
    }
}

void NavMeshAgent::TurnTowards(const Vector3& direction, float dt) {
    const Vector3 flat{direction.x, 0.f, direction.z};
    // The limit is on the squared length, so below 0.0001 m/s of horizontal speed the agent keeps
    // its heading.
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion target = Quaternion::LookRotation(flat);
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), target, angularSpeed * dt));
}

} // namespace tf
