/*
 * Builds a small fixed scene that exercises the renderer, input and UI together: lit solids, fog,
 * a transparent box, a height grid, text, filled images and a button. BuildRenderTestScene sets up
 * the camera and light, then places the objects, mostly through Solid. Two parts respond while it
 * runs: RenderTestDriver moves the tractor from the arrow keys, and the button changes the ball's
 * material. The ball therefore has to exist before Canvas is called.
 */
#include "content/RenderTestScene.h"

#include "content/SunPrefab.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace tf::content {
namespace {

// The arrow keys drive the tractor about, so a key press shows in the picture.
class RenderTestDriver : public Script {
public:
    static constexpr float kSpeed = 6.f; // metres a second

protected:
    void Update() override {
        // Each axis comes out as -1, 0 or 1, and opposite keys held together cancel out.
        const float dx =
            (Input::GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.f : 0.f);
        const float dz =
            (Input::GetKey(KeyCode::UpArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::DownArrow) ? 1.f : 0.f);
        // World space keeps the arrows aligned with the scene's axes although the tractor is
        // turned 25 degrees. Scaling by the frame time makes the speed independent of frame rate:
        // a frame of 1/60 second moves it 0.1 m.
        transform().Translate(Vector3{dx, 0, dz} * (kSpeed * Time::deltaTime()), Space::World);
    }
};

// Each call makes a material of its own, so the ball can be repainted and the water made
// transparent without touching any other object. The position is local to the parent, or a world
// position when there is none.
SceneObject* Solid(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
                   const Vector3& position, SceneObject* parent = nullptr) {
    SceneObject* o = engine.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>(std::make_shared<Material>(color));
    return o;
}

void Tractor(Engine& engine, const Vector3& at) {
    SceneObject* root = engine.CreateObject("Tractor");
    root->AddComponent<RenderTestDriver>();
    root->transform().SetPosition(at);
    root->transform().SetRotation(Quaternion::Euler(0, -25, 0));
    const Color red{0.78f, 0.12f, 0.08f, 1};
    // The parts are stacked by their centres: the body spans y 0.6 to 1.6, and the cab, 1.2 high
    // and centred at 2.2, starts at 1.6 where the body ends.
    Solid(engine, "Body", PrimitiveMeshes::Box({1.6f, 1.f, 3.f}), red, {0, 1.1f, 0}, root);
    Solid(engine, "Cab", PrimitiveMeshes::Box({1.4f, 1.2f, 1.3f}), {0.85f, 0.85f, 0.8f, 1}, {0, 2.2f, -0.6f}, root);
    Solid(engine, "Exhaust", PrimitiveMeshes::Cylinder(0.08f, 1.f, 10), Color::black(), {0.5f, 2.1f, 0.9f}, root);
    const Color tyre{0.08f, 0.08f, 0.08f, 1};
    struct Wheel {
        float x, z, radius;
    } wheels[] = {{-0.95f, -0.9f, 0.8f}, {0.95f, -0.9f, 0.8f}, {-0.9f, 1.1f, 0.5f}, {0.9f, 1.1f, 0.5f}};
    // The radius doubles as the height of the centre, so large and small wheels alike touch the
    // ground at y = 0.
    for (const Wheel& w : wheels) {
        SceneObject* o =
            Solid(engine, "Wheel", PrimitiveMeshes::Cylinder(w.radius, 0.45f, 20), tyre, {w.x, w.radius, w.z}, root);
        // Cylinders stand upright on y; a quarter turn about z lays the axis along x, across the
        // tractor.
        o->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    }
}

// Proportions follow the height. For 4, the trunk is 2 long and centred at 1, so it stands on the
// ground, and the crown's base is at 1.6 with its tip at 4.6. The 0.4 overlap hides the trunk's
// top inside the crown.
void Tree(Engine& engine, const Vector3& at, float height) {
    Solid(engine, "Trunk", PrimitiveMeshes::Cylinder(0.2f, height * 0.5f, 8), {0.4f, 0.26f, 0.13f, 1},
          at + Vector3{0, height * 0.25f, 0});
    Solid(engine, "Crown", PrimitiveMeshes::Cone(height * 0.3f, height * 0.75f, 10), {0.13f, 0.42f, 0.16f, 1},
          at + Vector3{0, height * 0.4f, 0});
}

// Lays out the screen elements under one canvas object. The dial and the bar have fixed fill
// amounts, 0.7 and 0.4, to show a partly filled image of each kind.
void Canvas(Engine& engine, std::shared_ptr<Material> ballMaterial) {
    SceneObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    SceneObject* title = engine.CreateObject("Title", canvas);
    auto* text = title->AddComponent<ui::Text>();
    text->SetRect(40, 30, 600, 60);
    text->text = "Render test";
    text->fontSize = 40;
    text->alignment = ui::TextAnchor::MiddleLeft;
    SceneObject* timer = engine.CreateObject("Timer", canvas);
    auto* dial = timer->AddComponent<ui::Image>();
    dial->SetRect(1140, 30, 100, 100);
    dial->color = {1.f, 0.8f, 0.1f, 0.9f};
    dial->type = ui::Image::Type::Filled;
    dial->fillMethod = ui::Image::FillMethod::Radial360;
    dial->SetFillAmount(0.7f);
    SceneObject* bar = engine.CreateObject("WorkBar", canvas);
    auto* fill = bar->AddComponent<ui::Image>();
    fill->SetRect(40, 650, 500, 30);
    fill->color = {0.2f, 0.8f, 0.3f, 1.f};
    fill->type = ui::Image::Type::Filled;
    fill->SetFillAmount(0.4f);
    // Clicking the button paints the ball red.
    SceneObject* paint = engine.CreateObject("PaintButton", canvas);
    auto* look = paint->AddComponent<ui::Image>();
    look->SetRect(40, 110, 220, 70);
    look->color = {0.15f, 0.35f, 0.75f, 1.f};
    // The listener captures the shared pointer by value, so the material stays alive for as long
    // as the listener does.
    paint->AddComponent<ui::Button>()->onClick.AddListener([ballMaterial] { ballMaterial->SetColor(Color::red()); });
    auto* caption = paint->CreateChild("Text")->AddComponent<ui::Text>();
    caption->Stretch();
    caption->text = "Paint the ball";
    caption->fontSize = 26;
}

} // namespace

void BuildRenderTestScene(Engine& engine) {
    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 7, -16});
    // Aimed after the position is set, since the direction depends on where the camera stands.
    cameraObject->transform().LookAt({0, 1, 2});
    cameraObject->AddComponent<Camera>()->farClipPlane = 400.f;

    MakeSun(engine, {50.f, -30.f, 0.f});
    RenderSettings::current().fog = true;

    // The ground only receives shadows (casting, it would fill the whole shadow map for nothing).
    Solid(engine, "Ground", PrimitiveMeshes::Plane(200, 200, 4), {0.36f, 0.6f, 0.24f, 1}, {0, 0, 0})
        ->GetComponent<MeshRenderer>()
        ->castShadows = false;
    // A field of patches: worked ones dark, unworked ones light.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // Neighbours alternate like a chessboard: (0, 0) is worked, (1, 0) and (0, 1) are not.
            // Patches 2.8 wide at a spacing of 3 leave strips of 0.2 between them.
            const bool worked = (i + j) % 2 == 0;
            Solid(engine, "Patch", PrimitiveMeshes::Box({2.8f, 0.1f, 2.8f}),
                  worked ? Color{0.36f, 0.22f, 0.12f, 1} : Color{0.62f, 0.48f, 0.3f, 1},
                  {-7.f + static_cast<float>(i) * 3.f, 0.05f, 2.f + static_cast<float>(j) * 3.f});
        }
    Tractor(engine, {4, 0, 0});
    // Six trees from x = -14 to 13.5, alternating between z = 16 and 19, with heights running 4,
    // 5, 6 and repeating.
    for (int i = 0; i < 6; ++i)
        Tree(engine, {-14.f + static_cast<float>(i) * 5.5f, 0, 16.f + static_cast<float>(i % 2) * 3.f},
             4.f + static_cast<float>(i % 3));
    SceneObject* ball = Solid(engine, "Ball", PrimitiveMeshes::Sphere(0.8f), {0.9f, 0.8f, 0.2f, 1}, {8, 0.8f, 4});
    Solid(engine, "Post", PrimitiveMeshes::Capsule(0.4f, 2.f), {0.3f, 0.4f, 0.8f, 1}, {-9, 1.f, -2});
    SceneObject* water =
        Solid(engine, "Water", PrimitiveMeshes::Box({6, 0.2f, 4}), {0.2f, 0.45f, 0.8f, 0.55f}, {9, 0.1f, 10});
    // The colour's alpha of 0.55 needs the transparent mode to blend with what lies behind.
    water->GetComponent<MeshRenderer>()->sharedMaterial()->renderMode = RenderMode::Transparent;

    // A hill behind the field.
    constexpr int kSide = 24;
    std::vector<float> heights;
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            // Offsets are counted from cell (12, 12), where the height peaks at 9. Six cells away
            // along one axis it is 9 * exp(-0.9), about 3.7, and at the middle of the i = 0 side
            // about 0.25, so the hill runs out almost level.
            const float dx = static_cast<float>(i - kSide / 2), dz = static_cast<float>(j - kSide / 2);
            heights.push_back(9.f * std::exp(-(dx * dx + dz * dz) / 40.f));
        }
    Solid(engine, "Hill", PrimitiveMeshes::Grid(heights, kSide, kSide, 3.f), {0.3f, 0.52f, 0.22f, 1}, {-36, 0, 40});
    // Passes the very material the ball is drawn with, so the button's colour change shows on the
    // ball.
    Canvas(engine, ball->GetComponent<MeshRenderer>()->sharedMaterial());
}

} // namespace tf::content
