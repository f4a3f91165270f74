#include "mission/HazardWarning.h"

#include "mission/TriggerObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Toast.h"

#include <utility>

namespace tf {
namespace {

// Moves shorter than this between two physics steps are standing still: the way the vehicle faces counts.
constexpr float kStillSquared = 1e-6f;

// Where a ray from `from` along `way` (both in the plane) enters the interval [lo, hi] on one axis, and where
// it leaves it; false when it never does ahead.
bool Slab(float from, float way, float lo, float hi, float& enter, float& leave) {
    if (Mathf::Abs(way) < 1e-6f) return from >= lo && from <= hi;
    float a = (lo - from) / way, b = (hi - from) / way;
    if (a > b) std::swap(a, b);
    enter = Mathf::Max(enter, a);
    leave = Mathf::Min(leave, b);
    return enter <= leave;
}

} // namespace

bool HazardWarning::OnCourse(const Vector3& from, const Vector3& way) const {
    const Vector3 at = transform().InverseTransformPoint(from);
    const Vector3 along = transform().InverseTransformDirection(way);
    const float halfX = 0.5f * hazardSize.x + kPathHalfWidth, halfZ = 0.5f * hazardSize.z + kPathHalfWidth;
    float enter = 0.f, leave = Mathf::Infinity;
    return Slab(at.x, along.x, -halfX, halfX, enter, leave) && Slab(at.z, along.z, -halfZ, halfZ, enter, leave);
}

SceneObject* HazardWarning::VehicleOf(Collider& other) const {
    // Only a vehicle with a zone handler meets the hazard's outcome; props and robots need no warning.
    TriggerObject* handler = other.gameObject()->GetComponentInParent<TriggerObject>();
    return handler ? handler->gameObject() : nullptr;
}

void HazardWarning::Seen(SceneObject& vehicle) {
    const double now = Time::time();
    const Vector3 at = vehicle.transform().position();
    const bool fresh = lastSeen_ < 0.0 || now - lastSeen_ > kRearmSeconds;
    if (fresh) warned_ = false;
    // The way it moves since it was last seen (reversing in counts), else the way it faces.
    Vector3 way = fresh ? Vector3::zero() : at - lastAt_;
    way.y = 0.f;
    if (way.sqrMagnitude() < kStillSquared) way = vehicle.transform().forward();
    way.y = 0.f;
    lastSeen_ = now;
    lastAt_ = at;
    if (warned_ || way.sqrMagnitude() < kStillSquared || !OnCourse(at, way)) return;
    warned_ = true;
    ui::Toast::Show(warning, kToastSeconds);
}

void HazardWarning::OnTriggerEnter(Collider& other) {
    if (SceneObject* vehicle = VehicleOf(other)) Seen(*vehicle);
}

void HazardWarning::OnTriggerStay(Collider& other) {
    if (SceneObject* vehicle = VehicleOf(other)) Seen(*vehicle);
}

} // namespace tf
