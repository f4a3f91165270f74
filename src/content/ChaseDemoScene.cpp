#include "content/ChaseDemoScene.h"

#include "camera/ChaseCam.h"
#include "content/CatchNotice.h"
#include "content/ChaseFraming.h"
#include "content/SolidPrefab.h"
#include "content/WidgetPrefabs.h"
#include "leftover/ArrowPointer.h"
#include "leftover/ArrowThiefPointer.h"
#include "leftover/DogRotationLevlScript.h"
#include "leftover/PoliceCatchManager.h"
#include "leftover/PoliceManReached.h"
#include "leftover/Projectile.h"
#include "leftover/TestingScript.h"
#include "leftover/WaypointReached.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

#include <array>
#include <string>

namespace tf::content {
namespace {

constexpr float kGroundSize = 40.f; // metres on each side
// The thief's route round the block, from where it is first seen to its hideout.
constexpr std::array<Vector3, 3> kRoute{{{12, 0, -12}, {12, 0, 12}, {-12, 0, 12}}};
constexpr Vector3 kHideout{-12, 0, -6};
// The hideout's zone is small, so the waiting car stops within catching distance of the hideout's centre.
constexpr Vector3 kHideoutZone{0.5f, 2.f, 0.5f};

void Block(Engine& engine, const char* name, const Vector3& center, const Vector3& size) {
    SceneObject* o = MakeSolid(engine, name, PrimitiveMeshes::Box(size), {0.7f, 0.62f, 0.5f, 1.f}, center);
    o->AddComponent<NavObstacle>()->size = size;
}

// A trigger zone on the ground, as big as size.
SceneObject* Zone(Engine& engine, std::string name, const Vector3& at, const Vector3& size) {
    SceneObject* o = engine.CreateObject(std::move(name));
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0.f, size.y * 0.5f, 0.f});
    box->SetTrigger(true);
    return o;
}

// A body that walks the mesh: a kinematic rigid body with a box collider standing on the ground.
NavMeshAgent* Walker(Engine& engine, const char* name, const char* tag, const Vector3& at, const Vector3& size,
                     float speed) {
    SceneObject* o = engine.CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0.f, size.y * 0.5f, 0.f});
    o->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->speed = speed;
    agent->angularSpeed = 360.f;
    return agent;
}

// An arrow above a car: a cone whose tip lies along the arrow object's forward axis.
SceneObject* Arrow(Engine& engine, const char* name, SceneObject* car, const Color& color) {
    SceneObject* arrow = engine.CreateObject(name, car);
    arrow->transform().SetLocalPosition({0.f, 2.5f, 0.f});
    SceneObject* tip = MakeSolid(engine, "Tip", PrimitiveMeshes::Cone(0.3f, 1.2f, 12), color, {0.f, 0.f, -0.6f}, arrow);
    tip->transform().SetLocalRotation(Quaternion::Euler(90.f, 0.f, 0.f));
    return arrow;
}

SceneObject* PoliceCar(Engine& engine, const char* name, const Vector3& at, float speed) {
    NavMeshAgent* agent = Walker(engine, name, "Police", at, {1.f, 1.f, 1.f}, speed);
    SceneObject* car = agent->gameObject();
    MakeSolid(engine, "Body", PrimitiveMeshes::Box({1.f, 0.8f, 1.f}), {0.1f, 0.2f, 0.7f, 1.f}, {0.f, 0.4f, 0.f}, car);
    SceneObject* beacon = MakeSolid(engine, "Beacon", PrimitiveMeshes::Box({0.6f, 0.15f, 0.15f}),
                                    {0.9f, 0.1f, 0.1f, 1.f}, {0.f, 0.9f, 0.f}, car);
    beacon->AddComponent<DogRotationLevlScript>();
    car->AddComponent<Animator>();
    return car;
}

// The camera glides after the police car and the thief together, and the catch is announced.
void FollowTheChase(Engine& engine, SceneObject* police, SceneObject* thief) {
    SceneObject* aim = engine.CreateObject("ChaseAim");
    SceneObject* viewpoint = engine.CreateObject("ChaseViewpoint");
    auto* framing = viewpoint->AddComponent<ChaseFraming>();
    framing->first = police;
    framing->second = thief;
    framing->aim = aim;
    framing->Frame();

    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition(viewpoint->transform().position());
    cameraObject->transform().LookAt(aim->transform());
    cameraObject->AddComponent<Camera>();
    auto* chase = cameraObject->AddComponent<ChaseCam>();
    chase->MoveTo = viewpoint;
    chase->LookAt = aim;
    chase->ChaseTime = 0.8f;

    SceneObject* hud = MakeCanvas(engine, "ChaseHud", 5);
    SceneObject* caught =
        MakePanel(hud, "CaughtNotice", {440.f, 60.f, 400.f, 100.f}, MenuPalette::panel, /*shown=*/false);
    MakeLabel(caught, "Text", "Caught!", {0.f, 0.f, 400.f, 100.f}, 64);
    auto* notice = hud->AddComponent<CatchNotice>();
    notice->catcher = police->GetComponent<PoliceCatchManager>();
    notice->notice = caught;
}

} // namespace

void BuildChaseDemoScene(Engine& engine) {
    SceneObject* sun = engine.CreateObject("Sun");
    sun->transform().SetRotation(Quaternion::Euler(55.f, -40.f, 0.f));
    sun->AddComponent<Light>();
    // The chase runs round blocks: the default voxel, whatever an earlier scene baked with.
    NavMeshWorld::Of(engine).settings = NavMeshBuildSettings{};
    // The ground comes first so the agents find the mesh when they are placed.
    SceneObject* ground = MakeSolid(engine, "Ground", PrimitiveMeshes::Plane(kGroundSize, kGroundSize, 4),
                                    {0.42f, 0.45f, 0.42f, 1.f}, Vector3::zero());
    ground->GetComponent<MeshRenderer>()->castShadows = false;
    auto* walkable = ground->AddComponent<NavWalkable>();
    walkable->shape = NavWalkable::Shape::Plane;
    walkable->size = {kGroundSize, 0.f, kGroundSize};
    Block(engine, "Block", {0.f, 2.f, 0.f}, {10.f, 4.f, 10.f});
    Block(engine, "Shed", {-14.f, 1.5f, 4.f}, {4.f, 3.f, 3.f});

    // The hideout is where the police waits ("PlayerPoint"), and the thief's last point.
    SceneObject* hideout = Zone(engine, "Hideout", kHideout, kHideoutZone);
    hideout->tag = "PlayerPoint";
    hideout->AddComponent<PoliceManReached>();
    auto* last = hideout->AddComponent<WaypointReached>();
    last->nextDestination = hideout;
    last->isLastPoint = true;
    MakeSolid(engine, "HideoutMark", PrimitiveMeshes::Cylinder(1.f, 0.05f, 20), {0.9f, 0.8f, 0.1f, 1.f},
              {0.f, 0.03f, 0.f}, hideout);

    // Each waypoint sends the thief on to the next; it is first seen standing in the first one.
    SceneObject* next = hideout;
    for (size_t i = kRoute.size(); i-- > 0;) {
        SceneObject* point = Zone(engine, "Waypoint" + std::to_string(i), kRoute[i], {2.f, 2.f, 2.f});
        point->AddComponent<WaypointReached>()->nextDestination = next;
        MakeSolid(engine, "Mark", PrimitiveMeshes::Cylinder(0.8f, 0.05f, 16), {0.9f, 0.9f, 0.9f, 1.f},
                  {0.f, 0.03f, 0.f}, point);
        next = point;
    }

    NavMeshAgent* thief = Walker(engine, "Thief", "Enemy", kRoute[0], {0.8f, 1.8f, 0.8f}, 3.f);
    MakeSolid(engine, "Body", PrimitiveMeshes::Capsule(0.4f, 1.8f), {0.8f, 0.15f, 0.1f, 1.f}, {0.f, 0.9f, 0.f},
              thief->gameObject());

    SceneObject* police = PoliceCar(engine, "PoliceCar", {-4.f, 0.f, -12.f}, 5.f);
    police->AddComponent<PoliceCatchManager>();
    Arrow(engine, "ThiefArrow", police, {1.f, 0.3f, 0.2f, 1.f})->AddComponent<ArrowThiefPointer>();

    SceneObject* backup = PoliceCar(engine, "BackupCar", {4.f, 0.f, -17.f}, 4.f);
    backup->AddComponent<TestingScript>();
    Arrow(engine, "ProofArrow", backup, {0.2f, 0.9f, 0.3f, 1.f})->AddComponent<ArrowPointer>()->isInvestigatedLevel =
        true;

    FollowTheChase(engine, police, thief->gameObject());

    SceneObject* proof = MakeSolid(engine, "DroppedBag", PrimitiveMeshes::Box({0.5f, 0.4f, 0.6f}),
                                   {0.5f, 0.3f, 0.1f, 1.f}, {14.f, 0.2f, 2.f});
    proof->tag = "Proof";
    proof->AddComponent<Projectile>();
}

} // namespace tf::content
