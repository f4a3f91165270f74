#include "mission/HazardWarning.h"

#include "mission/TriggerObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Toast.h"

namespace tf {

bool HazardWarning::IsVehicle(Collider& other) const {
    // Only a vehicle with a zone handler meets the hazard's outcome; props and robots need no warning.
    return other.gameObject()->GetComponentInParent<TriggerObject>() != nullptr;
}

void HazardWarning::OnTriggerEnter(Collider& other) {
    if (!IsVehicle(other)) return;
    const double now = Time::time();
    if (lastSeen_ < 0.0 || now - lastSeen_ > kRearmSeconds) ui::Toast::Show(warning, kToastSeconds);
    lastSeen_ = now;
}

void HazardWarning::OnTriggerStay(Collider& other) {
    if (IsVehicle(other)) lastSeen_ = Time::time();
}

} // namespace tf
