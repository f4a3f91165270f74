#include "content/ParkedSupplyTractor.h"

#include "content/LevelTable.h"
#include "core/PrefsManager.h"
#include "platform/physics/Rigidbody.h"

namespace tf::content {

void ParkedSupplyTractor::OnEnable() {
    // Held as the zone handlers hold a vehicle: it stands on its wheels where it was put and obeys nothing.
    if (TaskOfLevel(PrefsManager::GetCurrentLevel()) != LevelTask::Spray) return;
    if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
}

} // namespace tf::content
