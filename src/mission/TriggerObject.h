#pragma once
// TriggerObject: the player vehicle's zone handler. Zones end the run (finish, crash, hurdle), pay coins,
// attach and set down machines, fill the tank or sell at a station, hold the vehicle at a red signal and
// lower the plow in the field. It also owns the vehicle's dirt and soap-foam overlays that the wash point scrubs.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tf {

class TriggerObject : public Script {
public:
    bool IsOnce = true;                                  // the finish, crash and hurdle outcomes can still happen
    bool doneForStay = false;                            // set by TimeCount; a machine zone acts only while it is set
    bool PlowDown = false;                               // the plow blade is lowered
    Ref<SceneObject> ChangeRotation;                     // pose the vehicles' parts snap to after a machine operation
    std::vector<Ref<SceneObject>> AttachMachines;        // carried machines, hidden until picked up
    std::vector<Ref<SceneObject>> AttachMachinesEffects; // work effects shown inside "Effects" zones
    std::vector<Ref<SceneObject>> ObjectsOn;             // shown when the sale of level 9 completes
    std::vector<Ref<SceneObject>> ObjectsOff;            // hidden then
    Ref<SceneObject> Joint3DText;                        // the attach marker
    Ref<SceneObject> coinEffect;                         // pick-up effect with particles and a sound
    std::shared_ptr<Material> Dirt;
    std::shared_ptr<Material> SoapFoam;
    Color C_Dirt;     // current dirt colour; its alpha is the dirt shown
    Color C_SoapFoam; // current foam colour

    // Lets the vehicle move again after a machine operation.
    void WaitAndStay();
    // Waits 3 s of game time, then sets doneForStay.
    Routine TimeCount();
    // Add to (Set) or take from (Wash) the alpha of the dirt or foam colour, and apply it to the material.
    void SetDirt(float alfa);
    void SetFoam(float alfa);
    void DirtWash(float alfa);
    void FoamWash(float alfa);

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct MachineRule;
    // The rule of a machine zone's tag on the current level; none for other tags. Zones that are no machine's
    // pass through every step, so the saved level is read only for the tag whose rule depends on it.
    static std::optional<MachineRule> RuleFor(std::string_view tag);

    void Hold();
    void Crash(const SceneObject& zone);
    void Hurdle();
    void PickCoin(SceneObject& coin);
    void EndCoinBurst();
    void LowerPlow(bool down);
    void InMachineZone(SceneObject& zone, const MachineRule& rule);
    void ReportHitching(const MachineRule& rule);
    void PickUp(SceneObject& zone, const MachineRule& rule);
    void SetDown(SceneObject& zone, const MachineRule& rule);
    void Snap();
    void InStation(SceneObject& zone);
    void LeaveStation(SceneObject& zone);
    void ApplyOverlays();

    std::deque<double> stayDue_; // game times the running TimeCount routines set doneForStay, oldest first
};

} // namespace tf
