#include "content/ParkedSupplyTractor.h"

#include "mission/LevelManger.h"
#include "platform/packages/VehicleController.h"

namespace tf::content {

void ParkedSupplyTractor::Update() {
    LevelManger* levels = LevelManger::instance.get();
    SceneObject* tractor = levels ? levels->selectPlayer.get() : nullptr;
    if (!tractor || !tractor->activeInHierarchy()) return;
    if (auto* driving = tractor->GetComponent<VehicleController>(); driving && driving->enabled()) driving->SetEnabled(false);
}

} // namespace tf::content
