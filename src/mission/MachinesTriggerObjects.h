#pragma once
// MachinesTriggerObjects: the ground planner's work zone. Each bush it drives into counts as a work patch;
// when the bush group is nearly cleared it ends the planning stage. It also pulls the follow camera back once
// the vehicle meets it.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/VehicleFollowCamera.h"

namespace tf {

class MachinesTriggerObjects : public Script {
public:
    // The bushes of the current level are cleared; cleared again when the planner is set down.
    static inline bool Done = false;

    // The planer at work now: the last one shown (its vehicle hitched it); nullptr while none is shown.
    static MachinesTriggerObjects* Working();

    Ref<VehicleFollowCamera> followCam;
    bool CameDisInc = false; // the camera pull-back is armed
    float addDistance = 0.f; // added to the follow camera's distance by the pull-back
    float addHeight = 0.f;   // added to its height

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ClearBush(SceneObject& bush);
    void ShowMesh(bool shown);
};

} // namespace tf
