/*
 * Tests spots for a reset vehicle by standing a row of balls in for its chassis. GroundBelow
 * checks that the balls overlap nothing and then drops them to the ground; NearestFreeGround runs
 * that test on growing rings and returns the first spot that passes.
 */
#include "mission/ResetSpot.h"

#include "platform/engine/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <vector>

namespace tf {
namespace {

// How far below the spot the ground is looked for, metres.
constexpr float kDepth = 60.f;

} // namespace

// Keeps a reference to the vehicle, which must outlive this object. Without a solid box collider
// the default size and centre stay in use.
ResetSpot::ResetSpot(const SceneObject& vehicle, float headingDegrees, int groundLayers)
    : vehicle_(vehicle), heading_(headingDegrees), groundLayers_(groundLayers) {
    for (const BoxCollider* box : vehicle.GetComponents<BoxCollider>()) {
        if (box->isTrigger()) continue;
        size_ = box->size();
        center_ = box->center();
        break;
    }
}

std::optional<float> ResetSpot::GroundBelow(const Vector3& origin) const {
    const Rigidbody* own = vehicle_.GetComponent<Rigidbody>();
    const float radius = 0.5f * Mathf::Min(size_.x, size_.z);
    // The default 1.6 by 3.4 m chassis gives radius 0.8 and reach 0.9, so five balls 0.45 m apart.
    const float reach = Mathf::Max(0.f, 0.5f * size_.z - radius);
    const Quaternion turn = Quaternion::Euler(0.f, heading_, 0.f);
    // Balls along the chassis's length, together as long and as wide as it.
    const int columns = 1 + 2 * static_cast<int>(std::ceil(reach / radius));
    float ground = -Mathf::Infinity;
    for (int i = 0; i < columns; ++i) {
        const float along =
            columns > 1 ? -reach + 2.f * reach * static_cast<float>(i) / static_cast<float>(columns - 1) : 0.f;
        const Vector3 at = origin + turn * Vector3(center_.x, center_.y, center_.z + along);
        if (!Physics::OverlapSphere(at, radius, Physics::AllLayers, QueryTriggerInteraction::Ignore, own).empty())
            return std::nullopt;
        RaycastHit hit;
        if (!Physics::SphereCast(at, radius, Vector3::down(), hit, kDepth, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore, own))
            return std::nullopt;
        // The first thing hit must be ground; one ball over anything else rejects the whole spot.
        if (((groundLayers_ >> hit.collider->gameObject()->layer()) & 1) == 0) return std::nullopt;
        // This is the ball's underside at contact: centre at 2 m, drop 1.2, radius 0.8 gives 0.
        // The highest result wins, so no ball ends up below its ground on a slope.
        ground = Mathf::Max(ground, at.y - hit.distance - radius);
    }
    return ground;
}

std::optional<Vector3> ResetSpot::NearestFreeGround(const Vector3& lifted) const {
    for (int ring = 1; ring <= kRings; ++ring) {
        const float r = static_cast<float>(ring);
        // Keeps neighbours on a ring at most about a metre apart: ring 1 takes the minimum of 8,
        // ring 2 takes 13.
        const int steps = Mathf::Max(8, static_cast<int>(std::ceil(2.f * Mathf::PI * r)));
        for (int s = 0; s < steps; ++s) {
            const float angle = 2.f * Mathf::PI * static_cast<float>(s) / static_cast<float>(steps);
            const Vector3 spot = lifted + Vector3(r * std::sin(angle), 0.f, r * std::cos(angle));
            if (std::optional<float> ground = GroundBelow(spot)) return Vector3(spot.x, *ground, spot.z);
        }
    }
    return std::nullopt;
}

} // namespace tf
