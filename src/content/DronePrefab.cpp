#include "content/DronePrefab.h"

#include "drone/QuadcopterCollisionAvoidance.h"
#include "drone/QuadcopterController.h"
#include "drone/QuadcopterPathController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

#include <memory>

namespace tf::content {

namespace {

constexpr Vector3 kBodySize{0.7f, 0.12f, 0.7f}; // collider: the frame with its rotors
constexpr float kEngineOffset = 0.3f;           // engines sit at the corners, metres from the centre on x and z

void AddLook(SceneObject* object, std::shared_ptr<Mesh> mesh, const Color& color) {
    object->AddComponent<MeshFilter>(std::move(mesh));
    object->AddComponent<MeshRenderer>(std::make_shared<Material>(color));
}

SceneObject* MakeEngine(SceneObject* drone, const char* name, float x, float z) {
    SceneObject* engine = drone->CreateChild(name);
    engine->transform().SetLocalPosition({x, 0.06f, z});
    AddLook(engine, PrimitiveMeshes::Cylinder(0.13f, 0.02f), Color{0.15f, 0.15f, 0.15f, 1.f});
    return engine;
}

void Tune(QuadcopterController& c) {
    c.throttleSpeed = 50.f;
    c.forwardSpeed = 50.f;
    c.turnSpeed = 45.f;
    c.maxEngineSpeed = 0.2f;
    // Velocity loops: each unit of output is a velocity change of 2 per engine, so the gains are small.
    c.yPid = PID(0.08, 0.5, 0.0);
    c.xPid = PID(0.05, 0.0, 0.0);
    c.sidePid = PID(0.03, 0.0, 0.0);
    // Attitude loops change the angular velocity directly: stiffness and damping per step.
    c.pitchPid = PID(0.3, 0.0, 0.08);
    c.rollPid = PID(0.3, 0.0, 0.08);
    c.yawPid = PID(0.5, 0.0, 0.1);
}

} // namespace

SceneObject* MakeDrone(Engine& engine, const Vector3& position) {
    auto batch = engine.BatchActivation();
    SceneObject* drone = engine.CreateObject("Quadcopter");
    drone->SetLayer(kDroneLayer);
    drone->transform().SetPosition(position);
    AddLook(drone->CreateChild("Frame"), PrimitiveMeshes::Box({0.26f, 0.1f, 0.26f}), Color{0.85f, 0.2f, 0.15f, 1.f});
    for (float yaw : {45.f, -45.f}) {
        SceneObject* arm = drone->CreateChild("Arm");
        arm->transform().SetLocalRotation(Quaternion::Euler(0.f, yaw, 0.f));
        AddLook(arm, PrimitiveMeshes::Box({0.05f, 0.04f, 2.f * kEngineOffset * 1.4142f}),
                Color{0.2f, 0.2f, 0.22f, 1.f});
    }
    drone->AddComponent<BoxCollider>()->SetSize(kBodySize);
    auto* body = drone->AddComponent<Rigidbody>();
    body->SetMass(1.f);

    SceneObject* center = drone->CreateChild("centerOfMass");
    auto* controller = drone->AddComponent<QuadcopterController>();
    controller->centerOfMass = center;
    controller->ForwardRightEngine = MakeEngine(drone, "ForwardRightEngine", kEngineOffset, kEngineOffset);
    controller->ForwardLeftEngine = MakeEngine(drone, "ForwardLeftEngine", -kEngineOffset, kEngineOffset);
    controller->BackRightEngine = MakeEngine(drone, "BackRightEngine", kEngineOffset, -kEngineOffset);
    controller->BackLeftEngine = MakeEngine(drone, "BackLeftEngine", -kEngineOffset, -kEngineOffset);
    Tune(*controller);

    // Hand flight with the tuning above cruises at about 2 m/s, so a sent trip takes as long as flying it.
    drone->AddComponent<QuadcopterPathController>()->maxSpeed = 2.f;
    auto* avoidance = drone->AddComponent<QuadcopterCollisionAvoidance>();
    avoidance->checkMask = ~((1 << kDroneLayer) | (1 << kGroundLayer));
    avoidance->maxSeeAhead = 2.f;
    avoidance->checkRadius = 0.2f;
    return drone;
}

} // namespace tf::content
