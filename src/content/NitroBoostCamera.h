#pragma once
// NitroBoostCamera: starts the camera boost effect each time the player's vehicle fires its nitro.
#include "platform/engine/KeptFind.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {
class CameraShake;
class VehicleController;
} // namespace tf

namespace tf::content {

// The boost switches itself off after each run; a nitro fired while one runs does not restart it.
class NitroBoostCamera : public Script {
public:
    Ref<CameraShake> boost;

protected:
    void Update() override;

private:
    bool wasFiring_ = false;
    KeptFind<VehicleController> vehicle_;
};

} // namespace tf::content
