/*
 * Builds the drone demonstration from an empty engine: light, ground, obstacles, drone, two
 * cameras and the waypoint manager. BuildDroneScene fixes the order, because later steps take
 * objects made by earlier ones: the first-person camera hangs on the drone, and the path manager
 * needs the main camera. Ground and obstacles each register with physics and with the navigation
 * mesh, so flight and path planning see the same layout. Nothing is kept here after the build; the
 * scripts on the objects do the running work.
 */
#include "content/DroneScene.h"

#include "content/DronePrefab.h"
#include "content/SunPrefab.h"
#include "drone/QuadcopterCameraFollow.h"
#include "drone/QuadcopterFPVCamera.h"
#include "drone/QuadcopterPathManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderTexture.h"

#include <memory>

namespace tf::content {
namespace {

constexpr float kGroundSize = 40.f; // metres on each side

// Adds only the look. Callers add colliders and navigation parts themselves, so an object made by
// this alone is passed through by physics. The position is local to parent, which makes it a world
// position when parent is null.
SceneObject* Solid(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
                   const Vector3& position, SceneObject* parent = nullptr) {
    SceneObject* o = engine.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>(std::make_shared<Material>(color));
    return o;
}

void Ground(Engine& engine) {
    SceneObject* ground = Solid(engine, "Ground", PrimitiveMeshes::Plane(kGroundSize, kGroundSize, 4),
                                {0.36f, 0.6f, 0.24f, 1.f}, Vector3::zero());
    ground->GetComponent<MeshRenderer>()->castShadows = false;
    // MakeDrone leaves this layer out of the avoidance sweeps; on another layer the ground itself
    // would count as something to steer round.
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<PlaneCollider>();
    auto* walk = ground->AddComponent<NavWalkable>();
    walk->shape = NavWalkable::Shape::Plane;
    // Must cover the same square as the mesh above, so both use kGroundSize; the height is 0
    // because the plane is flat.
    walk->size = {kGroundSize, 0.f, kGroundSize};
}

// A box the drone bumps into and the paths go round.
void Obstacle(Engine& engine, const Vector3& center, const Vector3& size, const Color& color) {
    SceneObject* o = Solid(engine, "Obstacle", PrimitiveMeshes::Box(size), color, center);
    o->AddComponent<BoxCollider>()->SetSize(size);
    o->AddComponent<NavObstacle>()->size = size;
}

// Each centre's y is half the box's height, so every box stands on the ground: a wall 3 m high has
// y 1.5. Keep the origin clear, since the drone starts there.
void Obstacles(Engine& engine) {
    const Color wall{0.62f, 0.55f, 0.45f, 1.f};
    const Color crate{0.55f, 0.36f, 0.18f, 1.f};
    const Color pillar{0.45f, 0.47f, 0.52f, 1.f};
    Obstacle(engine, {-4.f, 1.f, 6.f}, {10.f, 2.f, 0.5f}, wall);
    Obstacle(engine, {6.f, 1.5f, -2.f}, {0.5f, 3.f, 9.f}, wall);
    Obstacle(engine, {-8.f, 0.6f, -6.f}, {1.2f, 1.2f, 1.2f}, crate);
    Obstacle(engine, {-6.5f, 0.6f, -7.f}, {1.2f, 1.2f, 1.2f}, crate);
    Obstacle(engine, {3.f, 0.6f, 11.f}, {1.2f, 1.2f, 1.2f}, crate);
    Obstacle(engine, {-10.f, 2.f, 12.f}, {1.f, 4.f, 1.f}, pillar);
    Obstacle(engine, {11.f, 2.f, 9.f}, {1.f, 4.f, 1.f}, pillar);
    Obstacle(engine, {0.f, 2.f, -10.f}, {1.f, 4.f, 1.f}, pillar);
}

void Sun(Engine& engine) { MakeSun(engine, {50.f, -30.f, 0.f}); }

// The drone's own camera, looking ahead and a little down, drawn into the corner picture.
void FirstPersonCamera(Engine& engine, SceneObject* drone) {
    SceneObject* eye = engine.CreateObject("FPVCamera", drone);
    // Ahead of the drone's frame, whose front face is 0.13 m from the centre, so the frame does
    // not fill the picture.
    eye->transform().SetLocalPosition({0.f, 0.f, 0.2f});
    eye->transform().SetLocalRotation(Quaternion::Euler(15.f, 0.f, 0.f));
    auto* camera = eye->AddComponent<Camera>();
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 200.f;
    auto texture = std::make_shared<RenderTexture>(320, 180);
    texture->name = "FPV";
    // The camera and the script below share this one texture. Its 320 by 180 is repeated in
    // cameraWidth and cameraHeight, so change all of them together.
    camera->targetTexture = texture;
    auto* fpv = eye->AddComponent<QuadcopterFPVCamera>();
    fpv->camera = camera;
    fpv->renderTexture = texture;
    fpv->cameraFpsLimit = 15;
    fpv->cameraWidth = 320;
    fpv->cameraHeight = 180;
    fpv->frameWidth = 6;
}

Camera* MainCamera(Engine& engine) {
    // A bare viewpoint with no camera of its own, handed to the follow script. It is as high as it
    // is far back, 22 m each, so it looks down at 45 degrees; LookAt must come after the position
    // is set.
    SceneObject* overview = engine.CreateObject("Overview");
    overview->transform().SetPosition({0.f, 22.f, -22.f});
    overview->transform().LookAt(Vector3::zero());

    SceneObject* eye = engine.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 300.f;
    auto* follow = eye->AddComponent<QuadcopterCameraFollow>();
    follow->followQuadcopter = true;
    follow->cameraOffset = {0.f, 0.35f, -1.f};
    follow->distnace = 2.f;
    follow->overviewTransform = overview;
    return camera;
}

void PathManager(Engine& engine, Camera* camera) {
    // The marker has no collider, so neither the drone nor physics rays can hit it.
    SceneObject* marker =
        Solid(engine, "Waypoint", PrimitiveMeshes::Sphere(0.15f, 12, 8), {1.f, 0.85f, 0.1f, 1.f}, Vector3::zero());
    marker->GetComponent<MeshRenderer>()->castShadows = false;
    auto* manager = engine.CreateObject("PathManager")->AddComponent<QuadcopterPathManager>();
    manager->camera = camera;
    manager->targetGizmo = marker;
}

} // namespace

void BuildDroneScene(Engine& engine) {
    Sun(engine);
    // The paths wind between obstacles: the default voxel, whatever an earlier scene baked with.
    NavMeshWorld::Of(engine).settings = NavMeshBuildSettings{};
    // The ground and the obstacles come after the settings are reset, so no part of this scene is
    // added under an earlier scene's values.
    Ground(engine);
    Obstacles(engine);
    SceneObject* drone = MakeDrone(engine, {0.f, 1.f, 0.f});
    FirstPersonCamera(engine, drone);
    PathManager(engine, MainCamera(engine));
}

void RegisterDroneScene(SceneRegistry& registry) { registry.Register(kDroneSceneIndex, "drone", BuildDroneScene); }

} // namespace tf::content
