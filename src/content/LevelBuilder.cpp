/*
 * Builds one level's objects under its own root and fills the record that describes it. BuildLevel
 * makes a temporary LevelAssembly: the constructor prepares the root, the marker slots and the
 * decider, then Build adds the parts common to all levels and branches on the task. Each task
 * method places its stations and machines, may change the markers, the robots or the decider, and
 * returns five guide paths. Build copies these into the record last, so the task method has to run
 * before it.
 */
#include "content/LevelBuilder.h"

#include "camera/CamAnimsOnStartEnd.h"
#include "content/CameraShot.h"
#include "content/FieldPrefabs.h"
#include "content/MachinePrefabs.h"
#include "content/PrefabKit.h"
#include "content/StationPrefabs.h"
#include "content/TractorPrefabs.h"
#include "content/ZonePrefabs.h"
#include "mission/LevelIntro.h"
#include "mission/TimeController.h"
#include "mission/TractorSimProDecider.h"
#include "mission/TriggerObjectWithRobot.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

#include <string>

namespace tf::content {
namespace {

constexpr float kIntroSeconds = 2.5f;
constexpr float kIntroPullBack = 10.f; // metres the intro shot starts behind its view
constexpr float kIntroShotLead = 0.2f; // the shot ends this much before the intro hides its camera
// Also the length of the record's marker and flag lists, so a slot index must stay below it.
constexpr int kMarkerSlots = 4;        // markers 0 (planer, header, trolley) to 3 (water tanker)
const Vector3 kYardExit{0.f, 0.f, 4.f};

// The guide path of each stage, as points in driving order.
using StagePaths = std::array<std::vector<Vector3>, 5>;

// Takes the paths by value so that one path can serve several stages: named vectors are copied in
// and temporaries are moved.
StagePaths Stages(std::vector<Vector3> s0, std::vector<Vector3> s1, std::vector<Vector3> s2, std::vector<Vector3> s3,
                  std::vector<Vector3> s4) {
    return {std::move(s0), std::move(s1), std::move(s2), std::move(s3), std::move(s4)};
}

Vector3 Mid(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

float HalfDepth(const FieldGrid& grid) { return 0.5f * static_cast<float>(grid.rows) * grid.cell; }
// Fields are entered from the low z side and left on the high z side. With 10 rows of 2 m cells,
// half the depth is 10 m, so this point lies 14 m before the centre and FarEdge 12 m beyond it.
Vector3 NearEdge(const FieldGrid& grid) { return grid.center - Vector3{0.f, 0.f, HalfDepth(grid) + 4.f}; }
Vector3 FarEdge(const FieldGrid& grid) { return grid.center + Vector3{0.f, 0.f, HalfDepth(grid) + 2.f}; }

// Builds one level: the template of each task fills the record and the level root.
class LevelAssembly {
public:
    // Keeps references to its arguments, which must therefore outlive the assembly. That holds in
    // BuildLevel, where it lasts for one expression.
    LevelAssembly(PrefabKit& kit, SceneObject* parent, const LevelEntry& entry, const SharedVehicles& vehicles)
        : kit_(kit), entry_(entry), layout_(entry.layout), vehicles_(vehicles) {
        built_.root = kit.Group(parent, "Level" + std::to_string(entry.number), {}, false);
        root_ = built_.root;
        noMarker_ = kit.Group(root_, "NoMarker", {}, false);
        markers_.assign(kMarkerSlots, noMarker_);
        // Created before any task method runs, because the rear machine and spray levels write
        // their choices into it.
        decider_ = kit.Group(root_, "MachineDecider")->AddComponent<TractorSimProDecider>();
        decider_->YellowOne = vehicles.tractors[0];
        decider_->RedOne = vehicles.tractors[1];
    }

    // Meant to run once per assembly: it appends to the record's lists and creates objects, so a
    // second call would double them.
    BuiltLevel Build(const LevelClock& clock) {
        built_.startPose = kit_.Group(root_, "StartPose", layout_.startPose);
        built_.startPose->transform().SetRotation(Quaternion::Euler(0.f, layout_.startYaw, 0.f));
        built_.objectiveMarker = kit_.Group(root_, "ObjectiveMarker", {}, false);
        Timer(clock);
        MakePond(kit_, root_, layout_.pond);
        MakeHurdle(kit_, root_, layout_.hurdle);
        // Kept in a member because the record needs the object later; the guide paths use only its
        // position from the layout.
        finish_ = MakeFinishZone(kit_, root_, layout_.finish);

        StagePaths paths;
        switch (entry_.task) {
        case LevelTask::Plane:
        case LevelTask::Plow:
        case LevelTask::Sow:
        case LevelTask::Water: paths = RearMachineLevel(); break;
        case LevelTask::Spray: paths = SprayLevel(); break;
        case LevelTask::Refuel:
            // Station levels create their building here, since StationPaths only works out points
            // and is shared with washing.
            MakeFuelStation(kit_, root_, layout_.station);
            paths = StationPaths();
            break;
        case LevelTask::Harvest: paths = HarvestLevel(); break;
        case LevelTask::Collect: paths = CollectLevel(); break;
        case LevelTask::Sell: paths = SellLevel(); break;
        case LevelTask::Wash:
            MakeWashPoint(kit_, root_, layout_.station);
            paths = StationPaths();
            break;
        }
        Intro();

        PathsOfLevels& record = built_.record;
        // There are always five paths, numbered like the stages, so a task with fewer distinct
        // legs repeats one.
        for (int stage = 0; stage < 5; ++stage)
            record.Paths.push_back(
                MakeGuidePath(kit_, root_, "Path" + std::to_string(stage), paths[static_cast<size_t>(stage)]));
        // Both entries follow the order of the shared vehicle lists, index 0 then 1, the same
        // order in which the decider receives the tractors.
        if (entry_.task == LevelTask::Harvest) {
            record.Players = {vehicles_.harvesters[0], vehicles_.harvesters[1]};
        } else if (entry_.task == LevelTask::Spray) {
            // The robot flies here; the tractor comes in later through the tractor zone.
            SceneObject* none = kit_.Group(root_, "NoVehicle", {}, false);
            record.Players = {none, none};
        } else {
            record.Players = {vehicles_.tractors[0], vehicles_.tractors[1]};
        }
        for (SceneObject* m : markers_) record.MachinesOfTractors.push_back(m);
        record.arays.assign(kMarkerSlots, false);
        record.Guidlines.assign(entry_.guides.begin(), entry_.guides.end());
        record.FinishPoint = finish_;
        // The remaining count and the total start out equal, at the level's number of patches.
        record.ValOfPatch = record.TotalPatch = entry_.patches;
        record.WorkingFillerImage = entry_.workBar;
        return built_;
    }

private:
    void Timer(const LevelClock& clock) {
        auto* timer = kit_.Group(root_, "LevelTimer")->AddComponent<TimeController>();
        timer->timecounterText = clock.display;
        timer->TimeUptext = clock.lateNotice;
        timer->timeToCompleteLevels = clock.allowances;
        // The free drive time comes from the level entry, while the allowances come with the
        // clock.
        timer->timeForFreeCoin = entry_.freeDriveSeconds;
    }

    // The opening shot looks over the level's work place from above the yard.
    void Intro() {
        // Levels with patches look at the field and the others at the station. The view sits above
        // and behind half the focus: a focus of (0, 0, 60) puts it at (0, 24, 6).
        const Vector3 focus = entry_.patches > 0 ? layout_.field.center : layout_.station;
        SceneObject* view = kit_.Group(root_, "IntroView", Vector3{0.f, 24.f, -24.f} + focus * 0.5f);
        view->transform().LookAt(focus);
        SceneObject* cameraObject = kit_.Group(root_, "IntroCamera", view->transform().position());
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->depth = 1.f;
        camera->farClipPlane = 400.f;
        auto* intro = cameraObject->AddComponent<LevelIntro>();
        intro->Cam = camera;
        intro->CamDummie = view;
        intro->DontRotate = true;
        intro->delay = kIntroSeconds;
        // The shot closes in on the view; its end hands over to the HUD, as the intro animation's end event.
        auto* shot = cameraObject->AddComponent<CameraShot>();
        shot->to = view->transform().position();
        // Starts on the line from the focus through the view, 10 m further out, so the camera
        // moves straight in without drifting sideways.
        shot->from = shot->to + (shot->to - focus).normalized() * kIntroPullBack;
        shot->focus = focus;
        // 2.5 - 0.2 leaves 2.3 seconds, so the end callback comes before the intro's own delay
        // runs out.
        shot->seconds = kIntroSeconds - kIntroShotLead;
        // The callback holds a Ref and checks it when the shot ends, so it does nothing if the
        // component can no longer be reached.
        shot->onEnd = [events = Ref<CamAnimsOnStartEnd>(cameraObject->AddComponent<CamAnimsOnStartEnd>())] {
            if (CamAnimsOnStartEnd* e = events.get()) e->CameraAnimatinEnd();
        };
    }

    StagePaths RearMachineLevel() {
        // Casts by number, so Plane, Plow, Sow and Water must have the same values in LevelTask as
        // their machines have in RearMachine.
        const auto machine = static_cast<RearMachine>(static_cast<int>(entry_.task));
        std::vector<Ref<SceneObject>> stands;
        // The plain stand comes first and the pro stand second, both at the same place; the
        // decider receives them in that order.
        for (bool pro : {false, true}) stands.push_back(MakeMachineStand(kit_, root_, machine, pro, layout_.stand));
        decider_->Tractor = stands;
        if (machine == RearMachine::Planner) {
            MakeBushGroup(kit_, root_, layout_.field, entry_.bushes);
        } else {
            MakeWorkField(kit_, root_, layout_.field, entry_.task, entry_.crop);
            // Plowing raises dust and lowers the blade inside the field.
            if (machine == RearMachine::Plow) MakeEffectsZone(kit_, root_, layout_.field);
        }
        // The planer uses slot 0 and the other machines use their enum value as the slot, which
        // must therefore be below kMarkerSlots.
        markers_[static_cast<size_t>(machine == RearMachine::Planner ? 0 : static_cast<int>(machine))] =
            MakeMachineMarker(kit_, root_, machine, layout_.marker);
        return FieldWorkPaths();
    }

    // Stages 0 and 1 both lead to the stand, 2 crosses the field from near to far edge, 3 goes
    // from its centre to the marker and 4 on to the finish. The point 5 m before the stand lines
    // the vehicle up along z.
    StagePaths FieldWorkPaths() const {
        const std::vector<Vector3> toStand{kYardExit, layout_.stand - Vector3{0.f, 0.f, 5.f}, layout_.stand};
        const FieldGrid& f = layout_.field;
        return Stages(toStand, toStand, {layout_.stand + Vector3{0.f, 0.f, 4.f}, NearEdge(f), f.center, FarEdge(f)},
                      {f.center, Mid(f.center, layout_.marker), layout_.marker},
                      {layout_.marker, Mid(layout_.marker, layout_.finish), layout_.finish});
    }

    StagePaths HarvestLevel() {
        // Corn alone selects the maize header; any other crop gets the second kind. The stand and
        // the marker must be given the same choice.
        const bool maize = entry_.crop == LevelCrop::Corn;
        MakeHeaderStand(kit_, root_, maize, layout_.stand);
        MakeWorkField(kit_, root_, layout_.field, entry_.task, entry_.crop);
        markers_[0] = MakeHeaderMarker(kit_, root_, maize, layout_.marker);
        return FieldWorkPaths();
    }

    StagePaths SprayLevel() {
        for (bool pro : {false, true}) {
            SceneObject* robot = MakeRobot(kit_, root_, pro ? "ProRobot" : "Robot", pro);
            built_.robots.push_back(robot);
        }
        // Here the decider chooses between robots instead of machine stands, again plain first and
        // pro second.
        decider_->Tractor = {built_.robots[0], built_.robots[1]};
        const Vector3 tractorZone{6.f, 10.f, 6.f};
        MakeZonePad(
            kit_, kit_.Zone(root_, "TractorZone", "TractorEnter", layout_.stand + Vector3{0.f, 5.f, 0.f}, tractorZone),
            tractorZone);
        SceneObject* shed = kit_.Group(root_, "TractorShed", layout_.stand);
        kit_.Part(shed, "Roof", Shape::Box, {7.f, 0.3f, 7.f}, {0.6f, 0.6f, 0.65f, 1.f}, {0.f, 6.f, 0.f});
        // The spray field opens once the tractor has been called in.
        SceneObject* field = MakeWorkField(kit_, root_, layout_.field, entry_.task, entry_.crop);
        SceneObject* effects = MakeEffectsZone(kit_, root_, layout_.field);
        // Field and effects start switched off with the tape in their place; the lists given to
        // the robots below name what to swap.
        field->SetActive(false);
        effects->SetActive(false);
        SceneObject* fence = kit_.Group(root_, "ClosedField", layout_.field.center);
        // The tape spans the field's full width, columns times cell, one metre up along its near
        // edge.
        kit_.Part(fence, "Tape", Shape::Box,
                  {static_cast<float>(layout_.field.columns) * layout_.field.cell, 0.1f, 0.1f},
                  {0.95f, 0.2f, 0.1f, 1.f}, {0.f, 1.f, -HalfDepth(layout_.field)});
        // Both robots get the same lists, so the field can open whichever one is flown. MakeRobot
        // has to supply the component, as it is used directly.
        for (SceneObject* robot : built_.robots) {
            auto* zones = robot->GetComponent<TriggerObjectWithRobot>();
            zones->ActiveObjects = {field, effects};
            zones->DeactiveObjects = {fence};
        }
        const FieldGrid& f = layout_.field;
        const std::vector<Vector3> toFinish{FarEdge(f), layout_.finish};
        // Stage 0 ends at the stand and stage 1 runs over the field; the last three share the way
        // from its far edge to the finish.
        return Stages({kYardExit, layout_.stand}, {NearEdge(f), f.center, FarEdge(f), layout_.finish}, toFinish,
                      toFinish, toFinish);
    }

    StagePaths StationPaths() const {
        const Vector3& station = layout_.station;
        const std::vector<Vector3> in{kYardExit, station - Vector3{0.f, 0.f, 8.f}, station};
        const std::vector<Vector3> out{station + Vector3{0.f, 0.f, 7.f}, Mid(station, layout_.finish), layout_.finish};
        // Stage 1 repeats the last 8 m of the approach, and stages 2 to 4 share the way out, which
        // begins 7 m past the station.
        return Stages(in, {station - Vector3{0.f, 0.f, 8.f}, station}, out, out, out);
    }

    StagePaths CollectLevel() {
        MakeTrolleyStand(kit_, root_, false, layout_.stand);
        const Vector3& bay = layout_.station;
        MakeLoadingPoint(kit_, root_, bay, entry_.crop);
        markers_[0] = MakeTrolleyMarker(kit_, root_, layout_.marker);
        const std::vector<Vector3> toStand{kYardExit, layout_.stand - Vector3{0.f, 0.f, 5.f}, layout_.stand};
        // The path ends where LoadingStop puts the vehicle, not at the bay itself, and the way out
        // is measured from that stop. Points 18 m and 10 m before the bay straighten the approach.
        const Vector3 stop = LoadingStop(bay);
        const Vector3 out = stop + Vector3{0.f, 0.f, 7.f};
        return Stages(toStand, toStand,
                      {layout_.stand + Vector3{0.f, 0.f, 4.f}, bay - Vector3{0.f, 0.f, 18.f},
                       bay - Vector3{0.f, 0.f, 10.f}, stop},
                      {out, Mid(out, layout_.marker), layout_.marker},
                      {layout_.marker, Mid(layout_.marker, layout_.finish), layout_.finish});
    }

    StagePaths SellLevel() {
        MakeTrolleyStand(kit_, root_, true, layout_.stand);
        const SaleStation station = MakeSaleStation(kit_, root_, layout_.station, entry_.crop);
        // Handed out in the result so that the caller can reach the crop object made with the
        // station.
        built_.soldCrop = station.soldCrop;
        MakeBank(kit_, root_, layout_.bank);
        const Vector3& market = layout_.station;
        const std::vector<Vector3> toStand{kYardExit, layout_.stand - Vector3{0.f, 0.f, 5.f}, layout_.stand};
        const std::vector<Vector3> out{market, Mid(market, layout_.finish), layout_.finish};
        return Stages(toStand, {Mid(layout_.stand, market), market},
                      {layout_.stand + Vector3{0.f, 0.f, 4.f}, Mid(layout_.stand, market), market}, out, out);
    }

    PrefabKit& kit_;
    const LevelEntry& entry_;
    // Refers into entry_, so it is valid only as long as that entry.
    const LevelLayout& layout_;
    const SharedVehicles& vehicles_;
    BuiltLevel built_;
    SceneObject* root_ = nullptr;
    SceneObject* noMarker_ = nullptr;
    SceneObject* finish_ = nullptr;
    TractorSimProDecider* decider_ = nullptr;
    std::vector<SceneObject*> markers_;
};

} // namespace

BuiltLevel BuildLevel(PrefabKit& kit, SceneObject* parent, const LevelEntry& entry, const SharedVehicles& vehicles,
                      const LevelClock& clock) {
    return LevelAssembly(kit, parent, entry, vehicles).Build(clock);
}

} // namespace tf::content
