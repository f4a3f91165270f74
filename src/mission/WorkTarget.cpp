#include "mission/WorkTarget.h"

#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tf {
namespace {

// A kept target yields only to one this much cheaper, so the pointer does not flick between two.
constexpr float kSwitchShare = 0.7f;

struct Way {
    bool reachable;
    float cost;
};

Way WayTo(const Vector3& at, const Vector3& forward, const Vector3& right, float radius, float reach,
          const Vector3& target) {
    const Vector3 d{target.x - at.x, 0.f, target.z - at.z};
    const float ahead = Vector3::Dot(d, forward);
    const float side = Vector3::Dot(d, right);
    // Ahead and within the machine's reach to the side: driving straight on takes it.
    if (ahead > 0.f && Mathf::Abs(side) <= reach) return {true, ahead};
    // The circles the vehicle drives at full lock either way touch it at its origin.
    const float toLeft = Vector3{side + radius, 0.f, ahead}.magnitude();
    const float toRight = Vector3{side - radius, 0.f, ahead}.magnitude();
    const float distance = d.magnitude();
    const float turn = distance > 0.f ? std::acos(Mathf::Clamp(ahead / distance, -1.f, 1.f)) : 0.f;
    return {ahead > 0.f && toLeft >= radius && toRight >= radius, distance + radius * turn};
}

// What is left to work, listed again only after an object was made or deleted: a worked patch loses its
// script and a knocked-down bush is deleted, so either change is seen.
struct WorkList {
    std::vector<Ref<SceneObject>> items;
    std::uint64_t creations = 0;
    std::uint64_t deletions = 0;
    Ref<SceneObject> kept;
};

enum class Work { Bushes, Patches };

WorkList& Listed(const Engine& engine, Work work) {
    static WorkList lists[2];
    WorkList& list = lists[static_cast<int>(work)];
    const std::uint64_t creations = Object::CreationCount();
    const std::uint64_t deletions = Object::DeletionCount();
    if (creations != list.creations || deletions != list.deletions) {
        list.creations = creations;
        list.deletions = deletions;
        list.items.clear();
        if (work == Work::Bushes) {
            for (SceneObject* bush : engine.FindGameObjectsWithTag("Bushes")) list.items.emplace_back(bush);
        } else {
            for (PlowingScript* patch : engine.FindObjectsOfType<PlowingScript>())
                if (!patch->Worked()) list.items.emplace_back(patch->gameObject());
        }
    }
    return list;
}

// The machine zone on the vehicle that works a field's patches, while the field is not done.
const BoxCollider* PatchZone(const SceneObject& vehicle) {
    if (PlowingScript::Done) return nullptr;
    for (const BoxCollider* box : vehicle.GetComponentsInChildren<BoxCollider>()) {
        if (!box->isTrigger()) continue;
        for (const char* tag : {"PlowGround", "SeedsGround", "WaterTankGround", "Spray", "HarvestGround"})
            if (box->gameObject()->CompareTag(tag)) return box;
    }
    return nullptr;
}

float HalfWidth(const BoxCollider& box) { return 0.5f * box.size().x * Mathf::Abs(box.transform().lossyScale().x); }

} // namespace

int PickReachable(const Vector3& at, const Vector3& forward, float turnRadius, float reach,
                  std::span<const Vector3> candidates, int kept) {
    Vector3 f{forward.x, 0.f, forward.z};
    if (f.magnitude() < 1e-4f) f = Vector3::forward();
    f = f.normalized();
    const Vector3 right{f.z, 0.f, -f.x};
    int best = -1;
    Way bestWay{false, std::numeric_limits<float>::max()};
    std::vector<Way> ways;
    ways.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Way w = WayTo(at, f, right, turnRadius, reach, candidates[i]);
        ways.push_back(w);
        if ((w.reachable && !bestWay.reachable) || (w.reachable == bestWay.reachable && w.cost < bestWay.cost)) {
            best = static_cast<int>(i);
            bestWay = w;
        }
    }
    if (kept >= 0 && static_cast<size_t>(kept) < ways.size()) {
        const Way& k = ways[static_cast<size_t>(kept)];
        if (k.reachable == bestWay.reachable && bestWay.cost >= kSwitchShare * k.cost) return kept;
    }
    return best;
}

bool WorkTarget(const SceneObject& vehicle, Vector3& at) {
    Work work;
    const BoxCollider* zone = nullptr;
    if (const MachinesTriggerObjects* planer = MachinesTriggerObjects::Working();
        planer && !MachinesTriggerObjects::Done) {
        work = Work::Bushes;
        zone = planer->GetComponent<BoxCollider>();
    } else if ((zone = PatchZone(vehicle))) {
        work = Work::Patches;
    } else {
        return false;
    }
    WorkList& list = Listed(vehicle.engine(), work);
    std::vector<Vector3> points;
    std::vector<SceneObject*> shown;
    int kept = -1;
    for (const Ref<SceneObject>& ref : list.items) {
        SceneObject* item = ref.get();
        // A bush knocked down is hidden at once and removed after the step.
        if (!item || !item->activeInHierarchy()) continue;
        if (item == list.kept.get()) kept = static_cast<int>(shown.size());
        shown.push_back(item);
        points.push_back(item->transform().position());
    }
    if (points.empty()) return false;
    const Transform& t = vehicle.transform();
    const auto* controller = vehicle.GetComponent<VehicleController>();
    const float radius = controller ? controller->TurnRadius(controller->forwardSpeedKmh()) : 0.f;
    const float reach = zone ? HalfWidth(*zone) : 0.f;
    const int pick = PickReachable(t.position(), t.forward(), radius, reach, points, kept);
    list.kept = shown[static_cast<size_t>(pick)];
    at = points[static_cast<size_t>(pick)];
    return true;
}

} // namespace tf
