/*
 * Plays a level by turning the mission's state into held drive controls and button presses. Each
 * Update deals with a decided outcome first, then with open dialogs, and only then drives. Driving
 * runs from Decide, which picks a Plan, through Replan, which turns it into points for the
 * follower, to DriveWheels or DriveRobot, which chase those points every frame. The follower is
 * rebuilt only when the plan changes or a coverage round ends, so progress along a path survives
 * repeated looks at the mission.
 */
#include "autopilot/Autopilot.h"

#include "mission/SteeringScheme.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/FlyingCharacter.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/PressButton.h"

#include <cmath>

namespace tf {
namespace {

// A path ending this close to the finish leads there.
constexpr float kFinishNear = 4.f;
// Rounds of lanes over a field before the autopilot goes straight at the patches left.
constexpr int kLaneRounds = 3;
constexpr float kBrakeRate = 2.f;     // m/s² of planned braking before a stop
constexpr float kStopShort = 1.f;     // metres before the end the vehicle should stand
constexpr float kSlowestTurn = 0.35f; // share of top speed through the sharpest turns
constexpr float kStuckSpeed = 0.3f;   // m/s
constexpr float kStuckSeconds = 2.5f;
constexpr float kReverseSeconds = 2.5f;
constexpr float kRobotLookahead = 2.5f;
// Frames between looks at the mission (a fifth of a second at the fixed step).
constexpr int kLookFrames = 10;
// Beyond a bank's foot and past its middle: the line up the slope.
constexpr float kBankRunUp = 9.f;
constexpr float kBankOver = 3.f;

Vector3 Flat(const Vector3& v) { return {v.x, 0.f, v.z}; }

// A kinematic body does not respond to forces, so driving it would have no effect; a body without
// a Rigidbody counts as free.
bool Held(const SceneObject& body) {
    const auto* rb = body.GetComponent<Rigidbody>();
    return rb && rb->isKinematic();
}

} // namespace

// Every command goes through here, so a callback set in hold replaces the direct use of the
// controls completely.
void Autopilot::Hold(DriveControls& controls, const DriveCommand& command) {
    if (hold) hold(command);
    else Apply(controls, command);
}

void Autopilot::Press(const std::string& button) {
    if (press) press(button);
    else ui::PressButton(engine(), button);
}

void Autopilot::OnDisable() {
    if (DriveControls* controls = controls_.get()) Hold(*controls, {});
}

void Autopilot::Update() {
    MissionView view(engine(), &kept_);
    // The empty command is sent again each frame after the end, so no pedal stays down once the
    // level is decided.
    if (view.Outcome() != RunOutcome::Running) {
        if (DriveControls* controls = controls_.get()) Hold(*controls, {});
        return;
    }
    if (!controls_ || !controls_->gameObject()->activeInHierarchy()) {
        controls_ = sceneControls_.Get(engine());
        // It holds the arrow buttons as a player would, whichever scheme the player chose; not saved.
        if (DriveControls* found = controls_.get(); found && !hold)
            if (auto* scheme = found->GetComponent<SteeringScheme>()) scheme->Show(SteerScheme::Arrows);
    }
    DriveControls* controls = controls_.get();
    // Dialogs are answered before the check for controls, so they are handled even while no drive
    // controls are found. The press repeats every frame the dialog shows; a press callback has to
    // cope with that, as EventPilot does by ignoring repeats for a few frames.
    if (view.StatementShown()) {
        Press(continueButton);
        return;
    }
    if (view.RateOfferShown()) {
        Press(rateLaterButton);
        return;
    }
    if (!controls) return;
    // What to do is looked at a few times a second; the driving follows the plan every frame.
    const bool laneDone = plan_.kind == PlanKind::Coverage && follower_.finished();
    const bool look = --framesToLook_ <= 0 || laneDone || !body_ || !body_->activeInHierarchy();
    if (look) framesToLook_ = kLookFrames;
    if (!body_ || !body_->activeInHierarchy()) {
        FlyingCharacter* robot = engine().FindObjectOfType<FlyingCharacter>();
        // A flying robot in the scene takes precedence over the vehicle. The choice stands until
        // that body is gone or inactive.
        body_ = robot ? robot->gameObject() : view.Vehicle();
    }
    SceneObject* body = body_.get();
    if (!body) {
        Hold(*controls, {});
        return;
    }
    if (look) {
        const Plan wanted = Decide(view, *body);
        // Coverage plans carry source 0 and so compare equal from round to round; the finished
        // check is what starts the next one.
        if (!(wanted == plan_) || (wanted.kind == PlanKind::Coverage && follower_.finished()))
            Replan(view, wanted, *body);
    }

    DriveCommand command;
    if (auto* robot = body->GetComponent<FlyingCharacter>()) {
        command = DriveRobot(*robot);
    } else if (auto* vehicle = body->GetComponent<VehicleController>()) {
        command = DriveWheels(*vehicle);
    }
    Hold(*controls, command);
}

// Goals other than Complete head for their own object, and get an empty plan when there is none.
// DropLoad does so only while the load is aboard, then falls through to normal play: field work
// first, then the finish, then the guide path.
Autopilot::Plan Autopilot::Decide(const MissionView& view, const SceneObject& body) const {
    const Vector3 at = body.transform().position();
    auto toward = [&](const char* tag, PlanKind kind, bool stop) {
        SceneObject* target = view.Nearest(tag, at);
        return target ? Plan{kind, target->GetInstanceID(), stop} : Plan{};
    };
    switch (goal) {
    case AutopilotGoal::RunOutOfTime: return {};
    case AutopilotGoal::Crash: return toward("Failed", PlanKind::Target, false);
    case AutopilotGoal::Hurdle: return toward("Hardel", PlanKind::Target, false);
    case AutopilotGoal::FreeDrive: return toward("coin", PlanKind::Target, false);
    case AutopilotGoal::DropLoad:
        if (MissionView::CarriesLoad(body)) return toward("Bank", PlanKind::Bank, false);
        break;
    case AutopilotGoal::Complete: break;
    }
    if (auto tool = view.ToolOn(body); tool && view.HasTargets(*tool)) return {PlanKind::Coverage, 0, false};
    const std::optional<GuidePath> path = view.ActivePath();
    if (SceneObject* finish = view.ShownFinish()) {
        // A path ending 3 m from the finish is driven as a path, with braking at its end; one
        // ending 6 m away is passed over for the finish itself, taken without braking.
        const bool pathLeadsThere = path && !path->points.empty() &&
                                    GroundDistance(path->points.back(), finish->transform().position()) < kFinishNear;
        if (!pathLeadsThere) return {PlanKind::Finish, finish->GetInstanceID(), false};
    }
    if (path) return {PlanKind::Path, path->id, true};
    return {};
}

void Autopilot::Replan(const MissionView& view, const Plan& plan, const SceneObject& body) {
    const Vector3 at = body.transform().position();
    // Must run before plan_ is overwritten, as it compares old and new kinds. Rounds 0, 1 and 2
    // drive lanes; from round 3 on single patches are targeted.
    coverageRounds_ = plan.kind == PlanKind::Coverage && plan_.kind == PlanKind::Coverage ? coverageRounds_ + 1 : 0;
    plan_ = plan;
    // Starting empty means a case that finds no path, tool or source leaves nothing to follow, and
    // the drive methods then stop.
    follower_ = PathFollower();
    const auto* source = static_cast<const SceneObject*>(Object::FindById(plan.source));
    switch (plan.kind) {
    case PlanKind::Idle: break;
    case PlanKind::Path:
        if (auto path = view.ActivePath()) {
            follower_ = PathFollower(path->points);
            follower_.StartFrom(at);
        }
        break;
    case PlanKind::Coverage: {
        std::optional<WorkTool> tool = view.ToolOn(body);
        if (!tool) break;
        if (const auto* vehicle = body.GetComponent<VehicleController>())
            tool->reach.turnRadius = vehicle->TurnRadius(0.f);
        // The patch branch reads the first element, so it relies on Decide having seen targets
        // before choosing Coverage.
        const std::vector<Vector3> targets = view.Targets(*tool);
        if (coverageRounds_ < kLaneRounds) {
            follower_ = PathFollower(PlanCoverage(targets, tool->reach, at));
        } else {
            // Lanes keep missing something: drive straight through the nearest patch left.
            Vector3 nearest = targets.front();
            for (const Vector3& t : targets)
                if (GroundDistance(t, at) < GroundDistance(nearest, at)) nearest = t;
            // The path runs 4 m past the patch so the vehicle crosses it: from z = 0 with a patch
            // at z = 6, it ends at z = 10.
            const Vector3 through = Flat(nearest - at).normalized() * 4.f;
            follower_ = PathFollower({nearest, nearest + through});
        }
        follower_.Begin(at);
        break;
    }
    case PlanKind::Finish:
    case PlanKind::Target:
        if (source) {
            follower_ = PathFollower({source->transform().position()});
            follower_.Begin(at);
        }
        break;
    case PlanKind::Bank:
        if (source) {
            const Vector3 middle = Flat(source->transform().position());
            const Vector3 uphill = Flat(source->transform().forward()).normalized();
            // With the middle at z = 20 and uphill along +z, this runs from z = 11 to z = 23,
            // lining the vehicle up before the slope.
            follower_ = PathFollower({middle - uphill * kBankRunUp, middle + uphill * kBankOver});
            follower_.Begin(at);
        }
        break;
    }
}

DriveCommand Autopilot::DriveWheels(VehicleController& vehicle) {
    const SceneObject& body = *vehicle.gameObject();
    if (Held(body)) {
        // Time spent held must not count as being stuck, or the vehicle could reverse as soon as
        // it is released.
        stuckSeconds_ = reverseSeconds_ = 0.f;
        return {};
    }
    const Vector3 at = body.transform().position();
    // With no path left, it aims straight ahead at a wanted speed of 0.
    if (follower_.empty() || !follower_.Update(at)) return DriveVehicle(vehicle, at + body.transform().forward(), 0.f);

    const float top = TopSpeed(vehicle);
    const float speed = ForwardSpeed(vehicle);
    // Looks further ahead when faster: 3.5 m at standstill, 5 m at 4 m/s, and 7 m from 8 m/s up.
    const float lookahead = Mathf::Clamp(3.f + 0.5f * Mathf::Abs(speed), 3.5f, 7.f);
    const Vector3 target = follower_.Target(at, lookahead);
    const float turn = Mathf::Abs(BearingTo(body.transform(), target));
    // Full speed up to a bearing of 10, half at 40, and the floor of 0.35 from 49 on.
    float wanted = top * Mathf::Clamp(1.f - (turn - 10.f) / 60.f, kSlowestTurn, 1.f);
    // The speed from which kBrakeRate can still stop in the distance left: with 9 m remaining,
    // sqrt(2 * 2 * 8) is about 5.7 m/s.
    if (plan_.stopAtEnd)
        wanted =
            Mathf::Min(wanted, std::sqrt(2.f * kBrakeRate * Mathf::Max(0.f, follower_.Remaining(at) - kStopShort)));
    DriveCommand command = DriveVehicle(vehicle, target, wanted);
    if (plan_.kind == PlanKind::Bank || plan_.kind == PlanKind::Target) command.nitro = command.accelerate;
    if (Stuck(vehicle, command)) return Reverse(vehicle);
    return command;
}

bool Autopilot::Stuck(const VehicleController& vehicle, const DriveCommand& command) {
    const float dt = Time::deltaTime();
    if (reverseSeconds_ > 0.f) {
        reverseSeconds_ -= dt;
        return true;
    }
    if (!command.accelerate || Mathf::Abs(ForwardSpeed(vehicle)) > kStuckSpeed) {
        stuckSeconds_ = 0.f;
        return false;
    }
    stuckSeconds_ += dt;
    if (stuckSeconds_ < kStuckSeconds) return false;
    stuckSeconds_ = 0.f;
    reverseSeconds_ = kReverseSeconds;
    return true;
}

DriveCommand Autopilot::DriveRobot(FlyingCharacter& robot) {
    flightCooldown_ -= Time::deltaTime();
    // The cooldown limits presses to one a second, leaving the robot time to take off before the
    // button is tried again.
    if (goal == AutopilotGoal::Complete && !robot.fly && flightCooldown_ <= 0.f && robot.grounded()) {
        Press(flyButton);
        flightCooldown_ = 1.f;
    }
    const SceneObject& body = *robot.gameObject();
    const Vector3 at = body.transform().position();
    if (Held(body) || follower_.empty() || !follower_.Update(at)) return {};
    // The tf:: qualifier is needed because the member of the same name hides the free function.
    return tf::DriveRobot(body.transform(), follower_.Target(at, kRobotLookahead), false);
}

} // namespace tf
