/*
 * Gives each vehicle panel of the menu a live 3D picture by building a small set in the world and
 * filming it into a texture the panel shows. BuildShowrooms goes through the panels left in
 * MenuParts and DogSelectionManager, takes the next free spot for each and picks a drawing
 * function by tractor index or panel name. MakeView then makes the picture, floor, model and
 * camera, and the caller adds an orbit to the camera or a turntable to the set. The canvases must
 * exist first, because their panels supply the parents, the picture sizes and the machine names.
 */
#include "content/MenuShowroom.h"

#include "camera/CamRotate.h"
#include "camera/CameraRotate.h"
#include "content/MachineMeshes.h"
#include "content/MenuParts.h"
#include "content/PrefabKit.h"
#include "content/SpinningRotor.h"
#include "content/SunPrefab.h"
#include "content/VehicleMeshes.h"
#include "frontend/DogSelectionManager.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/packages/VehicleTuning.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace tf::content {
namespace {

// The views stand apart from each other, far below the (empty) menu world.
constexpr float kViewSpacing = 60.f;
const Vector3 kFirstSpot{0.f, -200.f, 0.f};
const Color kBackdrop{0.55f, 0.68f, 0.78f, 1.f};
const Color kFloor{0.42f, 0.45f, 0.42f, 1.f};
constexpr float kTurntableSpeed = 25.f; // degrees a second

using DrawModel = std::function<void(PrefabKit&, SceneObject*)>;

// Returns a closure that holds its own copy of the index, so the model is drawn only when MakeView
// or DrawShowroomTractor calls it.
DrawModel Tractor(int index) {
    return [index](PrefabKit& kit, SceneObject* model) {
        const Color paint = TractorPaint(index);
        const VehicleLook look = TractorLook();
        kit.Model(model, "Paint", look.paint, paint);
        kit.Model(model, "Trim", look.trim, Color::white());
        const VehicleTuning tuning = VehicleTuning::FarmTractor();
        for (float side : {-1.f, 1.f}) {
            for (bool front : {true, false}) {
                const float radius = front ? tuning.frontWheelRadius : tuning.rearWheelRadius;
                // The wheel centre sits one radius above the origin, so the tyre touches y = 0
                // whatever its size; side mirrors it across the middle.
                SceneObject* wheel =
                    kit.Model(model, "Wheel", WheelMesh(radius, front ? 0.35f : 0.5f, paint), Color::white(),
                              {side * (front ? tuning.frontHalfTrack : tuning.rearHalfTrack), radius,
                               front ? tuning.frontAxle : tuning.rearAxle});
                // A quarter turn about z lays the mesh's y axis along x, the direction in which
                // the left and right wheels stand apart.
                wheel->transform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, 90.f));
            }
        }
    };
}

// The machines of the machine choice, by the name of their model panel.
DrawModel Machine(const std::string& panel) {
    // The machines are drawn hitch first; moved forward so the turntable turns them about their middle.
    const auto rear = [](RearMachine machine, const Color& paint) {
        // Both values are captured by copy, so the closure stays valid after the colour reference
        // passed to rear is gone.
        return [machine, paint](PrefabKit& kit, SceneObject* m) {
            kit.Model(m, "Machine", RearMachineMesh(machine, paint), Color::white(), {0.f, 0.f, 1.6f});
        };
    };
    // These names must match the panels BuildMachineChoice makes, which are the offer's name plus
    // "Model", such as "Planner" giving "PlannerModel".
    if (panel == "PlannerModel") return rear(RearMachine::Planner, MachinePalette::orange);
    if (panel == "PlowModel") return rear(RearMachine::Plow, MachinePalette::red);
    if (panel == "SeederModel") return rear(RearMachine::Seeder, MachinePalette::green);
    if (panel == "WaterTankerModel") return rear(RearMachine::WaterTank, MachinePalette::blue);
    if (panel == "RobotModel")
        return [](PrefabKit& kit, SceneObject* m) {
            const VehicleLook look = RobotLook();
            kit.Model(m, "Paint", look.paint, MachinePalette::white);
            kit.Model(m, "Trim", look.trim, Color::white());
            for (const Vector3& at : RobotRotorPositions())
                kit.Model(m, "Rotor", RotorMesh(0.9f), Color::white(), at)->AddComponent<SpinningRotor>();
        };
    // Reached by every name not matched above, so a new machine kind without its own branch would
    // show up as a harvester.
    return [](PrefabKit& kit, SceneObject* m) { // the harvester
        const VehicleLook look = HarvesterLook();
        kit.Model(m, "Paint", look.paint, MachinePalette::green);
        kit.Model(m, "Trim", look.trim, Color::white());
        kit.Model(m, "Header", HeaderMesh(false, MachinePalette::yellow, true), Color::white(), {0.f, 0.f, 4.1f});
        const VehicleTuning tuning = VehicleTuning::Harvester();
        for (float side : {-1.f, 1.f})
            for (bool front : {true, false}) {
                const float radius = front ? tuning.frontWheelRadius : tuning.rearWheelRadius;
                kit.Model(m, "Wheel", WheelMesh(radius, front ? 0.5f : 0.4f, MachinePalette::yellow), Color::white(),
                          {side * (front ? tuning.frontHalfTrack : tuning.rearHalfTrack), radius,
                           front ? tuning.frontAxle : tuning.rearAxle})
                    ->transform()
                    .SetLocalRotation(Quaternion::Euler(0.f, 0.f, 90.f));
            }
    };
}

// One view: a floor with the model at spot, children of panel so they show and hide with it, and the picture
// filling the panel. The camera stands back along -z and up, looking at the model.
struct View {
    // Parent of the other three, so a component that turned the set itself would carry the camera
    // round with the model.
    SceneObject* set;
    SceneObject* model;
    SceneObject* centre;
    SceneObject* eye;
};

// Expects a panel that is not null and already has its final size. The distance is measured from
// the centre point, not from the floor.
View MakeView(PrefabKit& kit, SceneObject* panel, const Vector3& spot, float distance, const DrawModel& draw) {
    Engine& engine = kit.engine();
    auto* picture = panel->CreateChild("ShowroomPicture")->AddComponent<ui::RawImage>();
    picture->Stretch();
    // Keeps the picture out of pointer hits, so it does not take clicks meant for controls it
    // covers.
    picture->raycastTarget = false;
    const ui::Rect size = picture->ScreenRect();
    // The size is read once, here. A rect of 499.6 by 300 gives a 500 by 300 texture, and the
    // lower bound of 1 keeps an empty rect from asking for a texture without pixels.
    auto texture = std::make_shared<RenderTexture>(std::max(1, static_cast<int>(std::lround(size.width))),
                                                   std::max(1, static_cast<int>(std::lround(size.height))), 24);
    texture->name = panel->name + "Showroom";
    picture->texture = texture;

    SceneObject* set = engine.CreateObject("ShowroomSet", panel);
    // A world position, set after parenting, so the place of the panel on its canvas does not
    // shift the set.
    set->transform().SetPosition(spot);
    kit.Part(set, "Floor", Shape::Cylinder, {9.f, 0.2f, 9.f}, kFloor, {0.f, -0.1f, 0.f});
    SceneObject* model = kit.Group(set, "Model");
    draw(kit, model);
    // The aim point is raised 1.2 above the floor so that the camera looks at the body of the
    // vehicle and not at the ground under it.
    SceneObject* centre = kit.Group(set, "Centre", {0.f, 1.2f, 0.f});

    SceneObject* eye = engine.CreateObject("ShowroomCamera", set);
    // From the front, a little to the side and above.
    const Vector3 arm = Quaternion::Euler(20.f, 215.f, 0.f) * Vector3::back() * distance;
    // At distance 8 the arm comes to about (4.3, 2.7, 6.2), which puts the camera on the +z side
    // the tractor faces, about 3.9 above the floor.
    eye->transform().SetPosition(centre->transform().position() + arm);
    eye->transform().LookAt(centre->transform());
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackdrop;
    camera->fieldOfView = 40.f;
    camera->farClipPlane = 60.f;
    // The same texture the picture holds: this link is what brings the camera's image into the
    // panel.
    camera->targetTexture = texture;
    return {set, model, centre, eye};
}

// Index 2, for example, stands at (120, -200, 0).
Vector3 Spot(int index) { return kFirstSpot + Vector3{kViewSpacing * static_cast<float>(index), 0.f, 0.f}; }

} // namespace

void DrawShowroomTractor(PrefabKit& kit, SceneObject* model, bool pro) { Tractor(pro ? 1 : 0)(kit, model); }

void BuildShowrooms(MenuParts& parts) {
    PrefabKit kit(parts.engine);
    DogSelectionManager* vehicles = parts.vehicles;
    // Counts on through all the loops below, so no two views share a spot; skipped panels use none
    // up.
    int spot = 0;

    // The garage: the camera orbits the browsed vehicle.
    for (size_t i = 0; i < vehicles->selectedDogArray.size() && i < 2; ++i) {
        SceneObject* panel = vehicles->selectedDogArray[i].get();
        if (!panel) continue;
        const View view = MakeView(kit, panel, Spot(spot++), 8.f, Tractor(static_cast<int>(i)));
        // Lives until the end of this pass, so it spans both adding the orbit and setting its
        // fields.
        auto batch = parts.engine.BatchActivation();
        auto* orbit = view.eye->AddComponent<CameraRotate>();
        orbit->targetObject = view.centre;
        // Repeats the distance given to MakeView, so the orbit's figure agrees with where the
        // camera was placed; change the two together.
        orbit->averageDistance = 8.f;
        orbit->minDistance = 5.f;
        orbit->maxDistance = 16.f;
        orbit->yMinLimit = 5;
        orbit->yMaxLimit = 60;
    }

    // The tractor choice shows both tractors turning; the machine choice the chosen tractor and the level's machine.
    auto turntable = [&](SceneObject* panel, const DrawModel& draw) {
        const View view = MakeView(kit, panel, Spot(spot++), 8.f, draw);
        auto* turn = view.set->AddComponent<CamRotate>();
        // The target is the model alone. Floor and camera are its siblings and keep still, which
        // is what makes the turning visible.
        turn->target = view.model;
        turn->speed = kTurntableSpeed;
    };
    for (size_t i = 0; i < parts.tractorPictures.size(); ++i)
        if (SceneObject* panel = parts.tractorPictures[i]) turntable(panel, Tractor(i == 1));
    for (size_t i = 0; i < vehicles->TractorForLevels.size() && i < 2; ++i)
        if (SceneObject* panel = vehicles->TractorForLevels[i].get()) turntable(panel, Tractor(static_cast<int>(i)));
    std::vector<SceneObject*> machines;
    // The list has one entry per level, with nulls for levels without a machine and repeats for
    // those sharing one: levels 1, 11 and 21 all hold the planner's panel. Without this filter
    // that panel would get three pictures and three cameras.
    for (const Ref<SceneObject>& m : vehicles->LevelsMachines)
        if (m && std::find(machines.begin(), machines.end(), m.get()) == machines.end()) machines.push_back(m.get());
    for (SceneObject* panel : machines) turntable(panel, Machine(panel->name));

    // One sun lights the showrooms and the menu's farm.
    MakeSun(parts.engine, {50.f, -30.f, 0.f});
}

} // namespace tf::content
