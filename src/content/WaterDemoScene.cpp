#include "content/WaterDemoScene.h"

#include "camera/FrameCount.h"
#include "camera/GlitchImageEffect.h"
#include "camera/MirrorReflection.h"
#include "platform/art/Palette.h"
#include "content/PrefabKit.h"
#include "content/SunPrefab.h"
#include "content/WaterPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace tf::content {
namespace {

// W, S, A, D move the camera over the ground and the arrow keys turn it, as the panel says; R switches the
// mirror and G the glitch pass, to compare the pictures.
class WaterDemoControls : public Script {
public:
    static constexpr float kSpeed = 5.f;     // metres a second
    static constexpr float kTurnRate = 60.f; // degrees a second

protected:
    void Update() override {
        const float dt = Time::deltaTime();
        auto axis = [](KeyCode plus, KeyCode minus) {
            return (Input::GetKey(plus) ? 1.f : 0.f) - (Input::GetKey(minus) ? 1.f : 0.f);
        };
        Transform& self = transform();
        const Vector3 ahead = Vector3::ProjectOnPlane(self.forward(), Vector3::up()).normalized();
        const Vector3 side = Vector3::ProjectOnPlane(self.right(), Vector3::up()).normalized();
        self.Translate((ahead * axis(KeyCode::W, KeyCode::S) + side * axis(KeyCode::D, KeyCode::A)) * (kSpeed * dt),
                       Space::World);
        self.Rotate(Vector3::up(), axis(KeyCode::RightArrow, KeyCode::LeftArrow) * kTurnRate * dt, Space::World);
        self.Rotate(Vector3::right(), axis(KeyCode::DownArrow, KeyCode::UpArrow) * kTurnRate * dt, Space::Self);

        if (Input::GetKeyDown(KeyCode::R))
            if (MirrorReflection* mirror = MirrorReflection::instance())
                mirror->enableMirrorReflection = !mirror->enableMirrorReflection;
        if (Input::GetKeyDown(KeyCode::G))
            if (auto* glitch = GetComponent<Assets::Scripts::GlitchImageEffect>())
                glitch->SetEnabled(!glitch->enabled());
    }
};

void Tree(PrefabKit& kit, SceneObject* parent, const Vector3& at, float height) {
    SceneObject* tree = kit.engine().CreateObject("Tree", parent);
    tree->transform().SetPosition(at);
    kit.Part(tree, "Trunk", Shape::Cylinder, {0.4f, height * 0.5f, 0.4f}, FarmPalette::trunk,
             {0.f, height * 0.25f, 0.f});
    kit.Part(tree, "Crown", Shape::Cone, {height * 0.6f, height * 0.75f, height * 0.6f}, FarmPalette::leaves,
             {0.f, height * 0.35f, 0.f});
}

// What stands around the pond, so the reflection has something to show.
void Surroundings(PrefabKit& kit, SceneObject* world) {
    kit.Part(world, "Ground", Shape::Box, {120.f, 0.2f, 120.f}, FarmPalette::grass, {0.f, -0.1f, 0.f});
    kit.Part(world, "PondBed", Shape::Box, {17.f, 0.02f, 13.f}, {0.12f, 0.16f, 0.2f, 1.f}, {0.f, 0.01f, 4.f});
    SceneObject* barn = kit.engine().CreateObject("Barn", world);
    barn->transform().SetPosition({-4.f, 0.f, 16.f});
    kit.Part(barn, "Walls", Shape::Box, {8.f, 5.f, 6.f}, {0.7f, 0.14f, 0.1f, 1.f}, {0.f, 2.5f, 0.f});
    kit.Part(barn, "Roof", Shape::Box, {8.6f, 0.4f, 6.6f}, {0.9f, 0.9f, 0.85f, 1.f}, {0.f, 5.2f, 0.f});
    kit.Part(barn, "Door", Shape::Box, {2.4f, 3.2f, 0.1f}, {0.95f, 0.95f, 0.9f, 1.f}, {0.f, 1.6f, -3.05f});
    kit.Part(world, "Silo", Shape::Cylinder, {3.f, 9.f, 3.f}, {0.75f, 0.78f, 0.8f, 1.f}, {4.f, 4.5f, 17.f});
    kit.Part(world, "SiloTop", Shape::Sphere, {3.f, 3.f, 3.f}, {0.75f, 0.78f, 0.8f, 1.f}, {4.f, 9.f, 17.f});
    SceneObject* tractor = kit.engine().CreateObject("Tractor", world);
    tractor->transform().SetPosition({7.f, 0.f, 9.f});
    tractor->transform().SetRotation(Quaternion::Euler(0.f, -35.f, 0.f));
    kit.Part(tractor, "Body", Shape::Box, {1.6f, 1.f, 3.f}, {0.95f, 0.75f, 0.1f, 1.f}, {0.f, 1.1f, 0.f});
    kit.Part(tractor, "Cab", Shape::Box, {1.4f, 1.2f, 1.3f}, {0.2f, 0.2f, 0.22f, 1.f}, {0.f, 2.2f, -0.6f});
    for (float x : {-0.95f, 0.95f})
        kit.Part(tractor, "Wheel", Shape::Cylinder, {1.6f, 0.45f, 1.6f}, {0.08f, 0.08f, 0.08f, 1.f}, {x, 0.8f, -0.9f},
                 {0.f, 0.f, 90.f});
    for (const Vector3& at : {Vector3{-10.f, 0.f, 12.f}, Vector3{-12.f, 0.f, 4.f}, Vector3{11.f, 0.f, 15.f},
                              Vector3{-7.f, 0.f, 22.f}, Vector3{9.f, 0.f, 22.f}})
        Tree(kit, world, at, 6.f);
    for (const Vector3& at : {Vector3{-8.6f, 0.f, 1.f}, Vector3{8.7f, 0.f, 5.f}, Vector3{2.f, 0.f, -2.4f}})
        kit.Part(world, "Stone", Shape::Sphere, {1.2f, 0.7f, 1.f}, {0.5f, 0.5f, 0.48f, 1.f}, at);
}

} // namespace

void BuildWaterDemoScene(Engine& engine) {
    PrefabKit kit(engine);
    SceneObject* world = engine.CreateObject("World");
    Surroundings(kit, world);

    auto* light = MakeSun(engine, {40.f, -40.f, 0.f}, world)->GetComponent<Light>();
    RenderSettings::current().fog = false;
    // A plain gradient sky: the panel's readings sit over it, and the glitch pass must not show through them.
    RenderSettings::current().clouds = false;

    SceneObject* surface =
        kit.Part(world, "Water", Shape::Box, {16.f, 0.02f, 12.f}, FarmPalette::water, {0.f, 0.05f, 4.f});
    const ReflectingWater water = MakeReflecting(surface, {0.35f, 0.55f, 0.75f, 1.f});

    SceneObject* eye = engine.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0.f, 3.5f, -13.f});
    eye->transform().LookAt({0.f, 0.5f, 4.f});
    eye->AddComponent<Camera>()->farClipPlane = 300.f;
    eye->AddComponent<WaterDemoControls>();
    auto* glitch = eye->AddComponent<Assets::Scripts::GlitchImageEffect>();
    glitch->shader = Shader::Find(EffectShaders::kGlitch);
    glitch->SetEnabled(false);

    auto* panel = engine.CreateObject("WaterPanel")->AddComponent<FrameCount>();
    panel->directLight = light;
    panel->oceanMat = water.material;
    panel->reflectionIntensity = 0.6f;
}

void RegisterWaterDemoScene(SceneRegistry& registry) {
    registry.Register(kWaterSceneIndex, "water", BuildWaterDemoScene);
}

} // namespace tf::content
