#pragma once
// Autopilot: a stand-in for the player. It presses the statement's continue button, follows the guide path
// on show through the on-screen drive buttons (pure pursuit), works fields lane by lane with the machine it
// carries, waits in the zones the path leads to, and passes the rate offer at the finish. Other goals drive
// it into trouble on purpose, to show the failure endings. Whatever steering the player chose, it shows the
// arrow buttons for its run (without saving that).
#include "autopilot/MissionView.h"
#include "autopilot/PathFollower.h"
#include "autopilot/VehicleDriver.h"
#include "platform/engine/KeptFind.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/DriveControls.h"

#include <functional>
#include <string>

namespace tf {

class FlyingCharacter;
class VehicleController;

enum class AutopilotGoal {
    Complete,     // play the level to its level complete panel
    Crash,        // drive into the nearest crash zone
    Hurdle,       // drive into the nearest road hurdle
    DropLoad,     // pick up the load, then take it up the steep bank until it falls off
    RunOutOfTime, // never drive; the timer ends the run
    FreeDrive,    // collect the coins on show, then wait for the time to run out
};

class Autopilot : public Script {
public:
    AutopilotGoal goal = AutopilotGoal::Complete;
    // The HUD's buttons, pressed by name as a player would press them.
    std::string continueButton = "ContinueButton";
    std::string rateLaterButton = "RateLaterButton";
    std::string flyButton = "FlyButton";
    // Where its hands go. Unset, it presses the on-screen buttons itself; set, it hands what it would hold
    // and press to these (a player made of input events), and leaves the steering scheme as it is.
    std::function<void(const DriveCommand&)> hold;
    std::function<void(const std::string& button)> press;

    RunOutcome outcome() const { return MissionView(engine()).Outcome(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Hold(DriveControls& controls, const DriveCommand& command);
    void Press(const std::string& button);
    enum class PlanKind { Idle, Path, Coverage, Finish, Target, Bank };
    struct Plan {
        PlanKind kind = PlanKind::Idle;
        InstanceId source = 0; // the path, finish or target the plan was made for
        bool stopAtEnd = true;
        bool operator==(const Plan&) const = default;
    };

    // The plan the mission calls for now.
    Plan Decide(const MissionView& view, const SceneObject& body) const;
    void Replan(const MissionView& view, const Plan& plan, const SceneObject& body);
    MissionView::KeptSearches kept_;
    DriveCommand DriveWheels(VehicleController& vehicle);
    DriveCommand DriveRobot(FlyingCharacter& robot);
    // Backs off when the vehicle has not moved for a while although it is asked to.
    bool Stuck(const VehicleController& vehicle, const DriveCommand& command);

    Ref<DriveControls> controls_;
    // While the HUD's controls are hidden (the fly-by, the statement) they are searched for only after a change.
    KeptFind<DriveControls> sceneControls_;
    Ref<SceneObject> body_; // the robot, harvester or tractor being driven
    int framesToLook_ = 0;
    Plan plan_;
    PathFollower follower_;
    int coverageRounds_ = 0;
    float stuckSeconds_ = 0.f;
    float reverseSeconds_ = 0.f;
    float flightCooldown_ = 0.f;
};

} // namespace tf
