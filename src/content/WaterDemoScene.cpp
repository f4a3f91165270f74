/*
 * Builds a farm pond scene entirely from code, along with the script that steers its camera.
 * BuildWaterDemoScene lays out the scenery first, then the sun, the sky settings, the water, the
 * camera and, last, the panel, which needs the light and the water material made in earlier steps.
 * The scenery is gathered in one mesh builder and placed by fixed formulas instead of random
 * numbers. While the scene runs, the script moves the camera each frame and flips two picture
 * effects, finding them when their key is pressed. RegisterWaterDemoScene hands the builder to the
 * registry under the scene's index.
 */
#include "content/WaterDemoScene.h"

#include "camera/FrameCount.h"
#include "camera/GlitchImageEffect.h"
#include "camera/MirrorReflection.h"
#include "content/MenuShowroom.h"
#include "content/PrefabKit.h"
#include "content/SceneryMeshes.h"
#include "content/SunPrefab.h"
#include "content/WaterPrefabs.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <iterator>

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
        // Gives 1, -1 or 0; holding both keys of a pair cancels out to 0.
        auto axis = [](KeyCode plus, KeyCode minus) {
            return (Input::GetKey(plus) ? 1.f : 0.f) - (Input::GetKey(minus) ? 1.f : 0.f);
        };
        Transform& self = transform();
        // The camera looks down at the pond, so its forward axis is flattened and brought back to
        // length 1. At a pitch of 30 degrees the flat part is only 0.87 long, and W would
        // otherwise move slower the steeper the view.
        const Vector3 ahead = Vector3::ProjectOnPlane(self.forward(), Vector3::up()).normalized();
        const Vector3 side = Vector3::ProjectOnPlane(self.right(), Vector3::up()).normalized();
        self.Translate((ahead * axis(KeyCode::W, KeyCode::S) + side * axis(KeyCode::D, KeyCode::A)) * (kSpeed * dt),
                       Space::World);
        // Yaw turns about the world's up axis and pitch about the camera's own right axis.
        // Swapping the two spaces would tilt the horizon after a few turns.
        self.Rotate(Vector3::up(), axis(KeyCode::RightArrow, KeyCode::LeftArrow) * kTurnRate * dt, Space::World);
        self.Rotate(Vector3::right(), axis(KeyCode::DownArrow, KeyCode::UpArrow) * kTurnRate * dt, Space::Self);

        // The mirror sits on the water object, so it is reached through its static instance, while
        // the glitch pass shares the camera's object. Either may be absent, and then its key does
        // nothing.
        if (Input::GetKeyDown(KeyCode::R))
            if (MirrorReflection* mirror = MirrorReflection::instance())
                mirror->enableMirrorReflection = !mirror->enableMirrorReflection;
        if (Input::GetKeyDown(KeyCode::G))
            if (auto* glitch = GetComponent<Assets::Scripts::GlitchImageEffect>())
                glitch->SetEnabled(!glitch->enabled());
    }
};

// What stands around the pond, so the reflection has something to show: the farm's own barn, silo, trees,
// fences and a parked tractor, the scenery merged into one mesh.
void Surroundings(PrefabKit& kit, SceneObject* world) {
    // The heights are stacked so that no faces coincide: the ground's top is at 0, the bed's at
    // 0.02, and the water drawn later spans 0.04 to 0.06. The bed reaches half a metre past the
    // water on each side.
    kit.Part(world, "Ground", Shape::Box, {120.f, 0.2f, 120.f}, FarmPalette::grass, {0.f, -0.1f, 0.f});
    kit.Part(world, "PondBed", Shape::Box, {17.f, 0.02f, 13.f}, Blend(FarmPalette::water, MachinePalette::dark, 0.7f),
             {0.f, 0.01f, 4.f});
    MeshBuilder b;
    // A sandy rim round the water with reeds in its corners and pebbles along it.
    for (float side : {-1.f, 1.f}) {
        // The long strips are 18.4 wide to reach the outer edges of the side strips (8.6 + 0.6 =
        // 9.2 each way), which closes the corners. Their inner edge, 5.95 from the pond's middle,
        // tucks just under the water's edge at 6.
        b.Box({18.4f, 0.14f, 1.2f}, 0.06f, FarmPalette::shore, Placement({0.f, 0.04f, 4.f + side * 6.55f}));
        b.Box({1.2f, 0.14f, 12.f}, 0.06f, FarmPalette::shore, Placement({side * 8.6f, 0.04f, 4.f}));
    }
    const Vector3 reeds[] = {{-7.6f, 0.f, -1.4f}, {7.5f, 0.f, 9.2f}, {-7.8f, 0.f, 9.f}, {6.9f, 0.f, -1.3f}};
    for (size_t i = 0; i < 4; ++i)
        for (int k = 0; k < 6; ++k) {
            // Six stalks at 1.1 radian steps go most of the way round a circle of radius 0.5;
            // adding i turns each clump differently.
            const float a = 1.1f * static_cast<float>(k) + static_cast<float>(i);
            const Vector3 at = reeds[i] + Vector3{0.5f * std::sin(a), 0.f, 0.5f * std::cos(a)};
            b.Lathe({{0.05f, 0.f}, {0.f, 1.1f + 0.15f * static_cast<float>(k % 3)}}, 4, FarmPalette::reed,
                    Placement(at, {8.f * std::sin(a * 2.f), 0.f, 8.f * std::cos(a)}));
        }
    int seed = 0;
    for (const Vector3& at : {Vector3{-8.6f, 0.f, 1.f}, Vector3{8.7f, 0.f, 5.f}, Vector3{2.f, 0.f, -2.4f},
                              Vector3{-3.5f, 0.f, -2.5f}, Vector3{8.9f, 0.f, 10.4f}})
        AddRock(b, 1.f, ++seed, Placement(at));
    AddGabledBuilding(b, {8.f, 5.f, 6.f}, FarmPalette::barnRed, FarmPalette::roof, Placement({-4.f, 0.f, 16.f}));
    AddSilo(b, 1.5f, 8.f, Placement({4.f, 0.f, 17.f}));
    const TreeKind kinds[] = {TreeKind::Oak, TreeKind::Pine, TreeKind::Birch};
    const Vector3 trees[] = {{-10.f, 0.f, 12.f}, {-12.f, 0.f, 4.f},  {11.f, 0.f, 15.f}, {-7.f, 0.f, 22.f},
                             {9.f, 0.f, 22.f},   {-14.f, 0.f, 18.f}, {14.f, 0.f, 6.f}};
    // Kind and size both follow i % 3, so oaks get 5.5, pines 6.1 and birches 6.7. The i % 4 term
    // and the 40 degree turns keep two trees of one kind from matching.
    for (size_t i = 0; i < std::size(trees); ++i)
        AddTree(b, kinds[i % 3], 5.5f + 0.6f * static_cast<float>(i % 3), 0.3f * static_cast<float>(i % 4),
                Placement(trees[i], {0.f, 40.f * static_cast<float>(i), 0.f}));
    // Three sides are fenced; the side towards the camera, which starts at z = -13, stays open.
    AddFence(b, {-16.f, 0.f, 25.f}, {16.f, 0.f, 25.f});
    AddFence(b, {-16.f, 0.f, 25.f}, {-16.f, 0.f, -4.f});
    AddFence(b, {16.f, 0.f, 25.f}, {16.f, 0.f, -4.f});
    for (int i = 0; i < 24; ++i) {
        // Steps of 0.9 radians wind just over three times round the pond's middle at z = 4, with
        // radii of 10 to 14 across and 8 to 11 along. Every third plant is a flower, in
        // alternating colours.
        const float a = 0.9f * static_cast<float>(i);
        const Vector3 at{std::sin(a) * (10.f + static_cast<float>(i % 5)), 0.f,
                         4.f + std::cos(a) * (8.f + static_cast<float>(i % 4))};
        if (i % 3 == 0) AddFlower(b, i % 2 == 0 ? FarmPalette::flower : MachinePalette::white, Placement(at));
        else AddGrassTuft(b, 0.25f * static_cast<float>(i % 4), Placement(at));
    }
    kit.Model(world, "Scenery", b.Build("PondScenery"), Color::white());
    SceneObject* tractor = kit.Group(world, "Tractor", {7.f, 0.f, 9.f});
    tractor->transform().SetRotation(Quaternion::Euler(0.f, -35.f, 0.f));
    DrawShowroomTractor(kit, tractor, false);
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
    const ReflectingWater water = MakeReflecting(surface, Blend(FarmPalette::water, SkyPalette::horizon, 0.2f));

    SceneObject* eye = engine.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0.f, 3.5f, -13.f});
    eye->transform().LookAt({0.f, 0.5f, 4.f});
    eye->AddComponent<Camera>()->farClipPlane = 300.f;
    eye->AddComponent<WaterDemoControls>();
    // Must be on the camera's object, where the controls look for it. It starts switched off, so
    // the first press of G turns it on.
    auto* glitch = eye->AddComponent<Assets::Scripts::GlitchImageEffect>();
    glitch->shader = Shader::Find(EffectShaders::kGlitch);
    glitch->SetEnabled(false);

    auto* panel = engine.CreateObject("WaterPanel")->AddComponent<FrameCount>();
    panel->directLight = light;
    // The panel has to hold the very material the surface draws with, which is the one
    // MakeReflecting returns.
    panel->oceanMat = water.material;
    panel->reflectionIntensity = 0.6f;
}

void RegisterWaterDemoScene(SceneRegistry& registry) {
    registry.Register(kWaterSceneIndex, "water", BuildWaterDemoScene);
}

} // namespace tf::content
