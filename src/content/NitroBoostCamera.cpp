#include "content/NitroBoostCamera.h"

#include "camera/CameraShake.h"
#include "platform/engine/Engine.h"
#include "platform/packages/VehicleController.h"

namespace tf::content {

void NitroBoostCamera::Update() {
    // The player's vehicle is the vehicle package's one enabled controller, as for the nitro bar.
    const VehicleController* vehicle = vehicle_.Get(engine());
    const bool firing = vehicle && vehicle->nitroActive();
    CameraShake* effect = boost.get();
    if (firing && !wasFiring_ && effect && !effect->enabled()) effect->SetEnabled(true);
    wasFiring_ = firing;
}

} // namespace tf::content
