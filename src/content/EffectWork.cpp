#include "content/EffectWork.h"

#include "mission/PlowingScript.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace tf::content {

bool WorkEffect::working() const { return lastTouch_ >= 0.0 && Time::time() - lastTouch_ < kWorkingSeconds; }

void WorkEffect::Touch(Collider& other) {
    const SceneObject& zone = *other.gameObject();
    // Field patches carry the field's script; the bushes of a field to plane their own tag.
    if (zone.GetComponent<PlowingScript>() || zone.CompareTag("Bushes")) lastTouch_ = Time::time();
}

void WorkEffect::Update() {
    ParticleSystem* particles = effect.get();
    if (!particles) return;
    if (!vehicle_) vehicle_ = gameObject()->GetComponentInParent<VehicleController>();
    float pace = 0.f;
    if (const VehicleController* car = vehicle_.get())
        pace = Mathf::InverseLerp(0.f, Mathf::Max(car->tuning.topSpeedKmh, 1.f), car->speedKmh());
    particles->emission = working() ? Mathf::Max(pace, kSlowWork) : 0.f;
}

void WorkEffect::OnDisable() {
    // A machine set down mid-work must not leave its shared effect running.
    if (ParticleSystem* particles = effect.get()) particles->emission = 0.f;
    lastTouch_ = -1.0;
}

} // namespace tf::content
