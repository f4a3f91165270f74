#pragma once
// NOS_Filled: the HUD's nitro bar; shows the player vehicle's nitro amount, emptied when the run starts.
#include "platform/engine/KeptFind.h"
#include "platform/engine/Script.h"

namespace tf {

class VehicleController;

class NOS_Filled : public Script {
protected:
    void Start() override;
    void Update() override;

private:
    // The vehicle package's player vehicle: the first enabled controller on an active object.
    KeptFind<VehicleController> vehicle_;
};

} // namespace tf
