/*
 * Chooses the bush a vehicle should head for while the machine work is under way. BushTarget
 * gathers the visible bushes from a cached list, has PickReachable choose one and remembers it for
 * the next call. PickReachable rates each candidate through WayTo on the ground plane: reachable
 * beats unreachable, then the lower cost wins. The list and the remembered bush sit in one static,
 * so calls for different vehicles share them.
 */
#include "mission/BushTarget.h"

#include "mission/MachinesTriggerObjects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tf {
namespace {

// A kept target yields only to one this much cheaper, so the pointer does not flick between two bushes.
constexpr float kSwitchShare = 0.7f;

struct Way {
    bool reachable;
    float cost;
};

Way WayTo(const Vector3& at, const Vector3& forward, const Vector3& right, float radius, const Vector3& target) {
    const Vector3 d{target.x - at.x, 0.f, target.z - at.z};
    const float ahead = Vector3::Dot(d, forward);
    const float side = Vector3::Dot(d, right);
    // The circles the vehicle drives at full lock either way touch it at its origin.
    const float toLeft = Vector3{side + radius, 0.f, ahead}.magnitude();
    // At radius 5, a target 3 to the right and 2 ahead is about 2.8 from the right circle's
    // centre, so it lies inside and cannot be reached by steering straight for it.
    const float toRight = Vector3{side - radius, 0.f, ahead}.magnitude();
    const float distance = d.magnitude();
    // The clamp keeps rounding from pushing the ratio past 1, where acos gives NaN; a target at
    // the vehicle's own spot counts as no turn.
    const float turn = distance > 0.f ? std::acos(Mathf::Clamp(ahead / distance, -1.f, 1.f)) : 0.f;
    // Cost is the straight distance plus the arc needed to face the target: at radius 5, a target
    // 10 away directly to the side costs 10 + 5 * 1.57, about 17.9.
    return {ahead > 0.f && toLeft >= radius && toRight >= radius, distance + radius * turn};
}

// The bushes, listed again only after an object was made or deleted.
struct BushList {
    std::vector<Ref<SceneObject>> bushes;
    std::uint64_t creations = 0;
    std::uint64_t deletions = 0;
    // The bush picked last; it is held apart from the list, so relisting does not lose it.
    Ref<SceneObject> kept;
};

BushList& Listed(const Engine& engine) {
    static BushList list;
    const std::uint64_t creations = Object::CreationCount();
    const std::uint64_t deletions = Object::DeletionCount();
    if (creations != list.creations || deletions != list.deletions) {
        list.creations = creations;
        list.deletions = deletions;
        list.bushes.clear();
        for (SceneObject* bush : engine.FindGameObjectsWithTag("Bushes")) list.bushes.emplace_back(bush);
    }
    return list;
}

} // namespace

int PickReachable(const Vector3& at, const Vector3& forward, float turnRadius, std::span<const Vector3> candidates,
                  int kept) {
    Vector3 f{forward.x, 0.f, forward.z};
    // A vehicle pointing almost straight up or down has no ground heading to normalize, so a fixed
    // one stands in.
    if (f.magnitude() < 1e-4f) f = Vector3::forward();
    f = f.normalized();
    // Forward turned a quarter about the up axis: heading along z gives right along x.
    const Vector3 right{f.z, 0.f, -f.x};
    int best = -1;
    Way bestWay{false, std::numeric_limits<float>::max()};
    std::vector<Way> ways;
    ways.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Way w = WayTo(at, f, right, turnRadius, candidates[i]);
        ways.push_back(w);
        if ((w.reachable && !bestWay.reachable) || (w.reachable == bestWay.reachable && w.cost < bestWay.cost)) {
            best = static_cast<int>(i);
            bestWay = w;
        }
    }
    if (kept >= 0 && static_cast<size_t>(kept) < ways.size()) {
        const Way& k = ways[static_cast<size_t>(kept)];
        // If the kept bush costs 10, an equally reachable rival must cost less than 7 to replace
        // it; a reachable rival replaces an unreachable kept bush at any cost.
        if (k.reachable == bestWay.reachable && bestWay.cost >= kSwitchShare * k.cost) return kept;
    }
    return best;
}

bool BushTarget(const SceneObject& vehicle, Vector3& at) {
    if (!MachinesTriggerObjects::Working() || MachinesTriggerObjects::Done) return false;
    BushList& list = Listed(vehicle.engine());
    std::vector<Vector3> points;
    std::vector<SceneObject*> shown;
    int kept = -1;
    for (const Ref<SceneObject>& ref : list.bushes) {
        SceneObject* bush = ref.get();
        // A bush knocked down is hidden at once and removed after the step.
        if (!bush || !bush->activeInHierarchy()) continue;
        // This index counts only the visible bushes, matching points; it stays -1 if the kept bush
        // is gone or hidden.
        if (bush == list.kept.get()) kept = static_cast<int>(shown.size());
        shown.push_back(bush);
        points.push_back(bush->transform().position());
    }
    // With no candidates PickReachable would answer -1, which must not be used as an index below.
    if (points.empty()) return false;
    const Transform& t = vehicle.transform();
    const auto* controller = vehicle.GetComponent<VehicleController>();
    // At radius 0 both circles shrink to a point, so any target ahead is reachable and the cost is
    // plain distance.
    const float radius = controller ? controller->TurnRadius(controller->forwardSpeedKmh()) : 0.f;
    const int pick = PickReachable(t.position(), t.forward(), radius, points, kept);
    list.kept = shown[static_cast<size_t>(pick)];
    at = points[static_cast<size_t>(pick)];
    return true;
}

} // namespace tf
