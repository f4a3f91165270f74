/*
 * Builds the whole train demo in code, in an order set by what each part refers to. The two tracks
 * come first, since the branch starts from a point measured on the main line; then the junction,
 * the train, the cameras and the GameHandler that the HUD reports to. The HUD's sliders and
 * buttons call the handler, which holds the junction, the train and the tutorial hands. Last come
 * the hint points, which watch the train's distance and need the hands to exist already.
 */
#include "content/TrainDemoScene.h"

#include "content/ServicePrefabs.h"
#include "content/SolidPrefab.h"
#include "content/TrainHintPoint.h"
#include "content/WidgetPrefabs.h"
#include "leftover/GameHandler.h"
#include "leftover/TrackChanger.h"
#include "platform/engine/Engine.h"
#include "platform/packages/SmoothFollowCamera.h"
#include "platform/packages/SplineTrack.h"
#include "platform/packages/TrackJunction.h"
#include "platform/packages/TrainController.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tf::content {
namespace {

constexpr float kJunctionAt = 60.f; // metres along the main line where the branch leaves
constexpr int kBranchValue = 2;     // junction slider: 1 keeps to the main line, 2 takes the branch
constexpr float kSleeperSpacing = 2.5f;

const Color kHandColor{1.f, 0.85f, 0.25f, 0.85f};

// Creates a spline line through the points and lays sleepers on it. The points must be set before
// the loop, which relies on the track's length and positions.
SplineTrack* Track(Engine& engine, const char* name, std::vector<Vector3> points) {
    SceneObject* o = engine.CreateObject(name);
    auto* track = o->AddComponent<SplineTrack>();
    track->SetPoints(std::move(points));
    // Sleepers along the line, so it can be seen.
    const auto sleeper = PrimitiveMeshes::Box({2.4f, 0.15f, 0.4f});
    for (float d = 0.f; d <= track->length(); d += kSleeperSpacing) {
        // The box is 0.15 high, so lifting its centre by 0.08 leaves its underside 0.005 above the
        // line's own height.
        SceneObject* s = MakeSolid(engine, "Sleeper", sleeper, {0.35f, 0.25f, 0.18f, 1.f},
                                   track->PositionAt(d) + Vector3{0.f, 0.08f, 0.f});
        // The sleeper's long side lies along x, so turning its z axis along the track sets it
        // across the rails.
        s->transform().SetRotation(Quaternion::LookRotation(track->DirectionAt(d)));
    }
    return track;
}

// Builds the train at the origin, facing +z, with its parts as children of the object that carries
// the controller, so they move together.
TrainController* Train(Engine& engine, SplineTrack* line) {
    SceneObject* root = engine.CreateObject("Train");
    auto* train = root->AddComponent<TrainController>();
    train->track = line;
    train->maxSpeed = 12.f;
    const Color green{0.12f, 0.45f, 0.22f, 1.f};
    MakeSolid(engine, "Boiler", PrimitiveMeshes::Box({2.2f, 2.f, 7.f}), green, {0.f, 1.5f, 0.f}, root);
    MakeSolid(engine, "Cab", PrimitiveMeshes::Box({2.4f, 2.2f, 2.2f}), {0.7f, 0.1f, 0.08f, 1.f}, {0.f, 3.1f, -2.2f},
              root);
    // The boiler spans 0.5 to 2.5 in height, so the chimney, 1.4 high round 3.2, starts on top of
    // it, near the front end.
    MakeSolid(engine, "Chimney", PrimitiveMeshes::Cylinder(0.35f, 1.4f, 12), Color::black(), {0.f, 3.2f, 2.5f}, root);
    return train;
}

constexpr float kHandWidth = 120.f, kHandHeight = 60.f, kHandGap = 8.f;

// Where a hint stands next to the control it explains: above it, or to its left.
enum class HintSide { Above, Left };

// A hand hint beside a control (the control's rectangle includes its label), hidden until the tutorial shows it.
SceneObject* Hand(SceneObject* canvas, const char* name, const char* text, const ui::Rect& control, HintSide side) {
    // Canvas y grows downwards, so above means a smaller y. For the brake button at 900, 600,
    // sized 160 by 80, the hint lands at x = 900 + 80 - 60 = 920 and y = 600 - 8 - 60 = 532.
    const ui::Rect at = side == HintSide::Above
                            ? ui::Rect{control.x + control.width * 0.5f - kHandWidth * 0.5f,
                                       control.y - kHandGap - kHandHeight, kHandWidth, kHandHeight}
                            : ui::Rect{control.x - kHandGap - kHandWidth,
                                       control.y + control.height * 0.5f - kHandHeight * 0.5f, kHandWidth, kHandHeight};
    SceneObject* hand = MakePanel(canvas, name, at, kHandColor, /*shown=*/false);
    MakeLabel(hand, "Text", text, {0.f, 0.f, kHandWidth, kHandHeight}, 20)->color = Color::black();
    return hand;
}

// Puts one hint point in the scene on an object of its own, named after its hand. Without an
// earlier hint only the distance counts, and with showSeconds at 0 the hint point leaves hiding
// the hand to the handler.
void Hint(Engine& engine, TrainController* train, SceneObject* hand, float afterMetres, bool freeze,
          SceneObject* after = nullptr, float showSeconds = 0.f) {
    auto* hint = engine.CreateObject(std::string("Hint ") + hand->name)->AddComponent<TrainHintPoint>();
    hint->train = train;
    hint->hand = hand;
    hint->afterMetres = afterMetres;
    hint->freezeTime = freeze;
    hint->after = after;
    hint->showSeconds = showSeconds;
}

} // namespace

void BuildTrainDemoScene(Engine& engine) {
    MakeSoundPlayer(engine);

    SceneObject* sun = engine.CreateObject("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50.f, -30.f, 0.f));
    sun->AddComponent<Light>();
    // The plane is centred at z 100, so it reaches from z -100 to 300 and lies under both lines
    // with room to spare.
    SceneObject* ground = MakeSolid(engine, "Ground", PrimitiveMeshes::Plane(400.f, 400.f, 8),
                                    {0.36f, 0.6f, 0.24f, 1.f}, {0.f, 0.f, 100.f});
    ground->GetComponent<MeshRenderer>()->castShadows = false;

    SplineTrack* main =
        Track(engine, "MainLine", {{0, 0, 0}, {0, 0, 40}, {5, 0, 80}, {0, 0, 120}, {-10, 0, 170}, {-10, 0, 200}});
    // The branch starts at the point on the main line where the junction sits, so a train changing
    // lines doesn't jump. Both values must be read from the finished main line.
    const Vector3 fork = main->PositionAt(kJunctionAt);
    const Vector3 ahead = main->DirectionAt(kJunctionAt);
    // The second point goes 15 m further in the main line's direction and only 4 m aside, so the
    // branch leaves at a shallow angle before it swings away.
    SplineTrack* branch = Track(engine, "Branch",
                                {fork, fork + ahead * 15.f + Vector3{4, 0, 0}, fork + Vector3{25, 0, 45},
                                 fork + Vector3{45, 0, 80}, fork + Vector3{50, 0, 115}});
    // The platform covers x -17 to -13 and z 170 to 200, beside the last straight piece of the
    // main line at x -10.
    MakeSolid(engine, "MainStation", PrimitiveMeshes::Box({4.f, 1.f, 30.f}), {0.6f, 0.6f, 0.62f, 1.f},
              {-15.f, 0.5f, 185.f});
    MakeSolid(engine, "BranchStation", PrimitiveMeshes::Box({4.f, 1.f, 30.f}), {0.6f, 0.6f, 0.62f, 1.f},
              fork + Vector3{55.f, 0.5f, 100.f});

    SceneObject* junctionObject = engine.CreateObject("Junction");
    junctionObject->transform().SetPosition(fork);
    auto* junction = junctionObject->AddComponent<TrackJunction>();
    junction->from = main;
    // This has to be the same distance the branch's first point was measured at, or the lines
    // would no longer meet at the junction.
    junction->atDistance = kJunctionAt;
    junction->branch = branch;
    auto* changer = junctionObject->AddComponent<TrackChanger>();
    changer->trackChangerObject = junctionObject;
    // The changer and the handler below get the same value, which is also the top of the junction
    // slider, so all three agree on what means branch.
    changer->junctionValue = kBranchValue;
    MakeSolid(engine, "SwitchLever", PrimitiveMeshes::Box({0.3f, 1.2f, 0.3f}), {0.9f, 0.2f, 0.1f, 1.f},
              {-2.f, 0.6f, 0.f}, junctionObject);

    TrainController* train = Train(engine, main);

    SceneObject* followObject = engine.CreateObject("Main Camera");
    followObject->tag = "MainCamera";
    followObject->transform().SetPosition({0.f, 6.f, -14.f});
    auto* follow = followObject->AddComponent<Camera>();
    auto* rig = followObject->AddComponent<SmoothFollowCamera>();
    rig->target = train->gameObject();
    rig->distance = 14.f;
    rig->height = 6.f;
    SceneObject* overviewObject = engine.CreateObject("OverviewCamera");
    overviewObject->transform().SetPosition({-40.f, 70.f, 40.f});
    overviewObject->transform().LookAt({10.f, 0.f, 100.f});
    auto* overview = overviewObject->AddComponent<Camera>();
    // Only the following camera starts enabled; the camera button later swaps the two.
    overview->SetEnabled(false);

    auto* handler = engine.CreateObject("GameHandler")->AddComponent<GameHandler>();
    handler->trainController = train;
    handler->conjuction = junction;
    handler->junctionValue = kBranchValue;

    SceneObject* hud = MakeCanvas(engine, "TrainHud", 5);
    const ui::Rect speedRect{40.f, 640.f, 360.f, 40.f};
    const ui::Rect junctionRect{460.f, 640.f, 240.f, 40.f};
    const ui::Rect brakeRect{900.f, 600.f, 160.f, 80.f};
    const ui::Rect releaseRect{1080.f, 600.f, 160.f, 80.f};
    // The horn stands high enough over release to leave room for release's hint between them.
    const ui::Rect hornRect{1080.f, 400.f, 160.f, 80.f};
    const ui::Rect cameraRect{1080.f, 40.f, 160.f, 70.f};
    const ui::Rect speedLabelRect{40.f, 600.f, 360.f, 36.f};
    const ui::Rect junctionLabelRect{430.f, 600.f, 300.f, 36.f};
    MakeLabel(hud, "SpeedLabel", "Speed", speedLabelRect);
    MakeLabel(hud, "JunctionLabel", "Junction: 1 main, 2 branch", junctionLabelRect, 20);
    // A slider and its label count as one control: the hint stands above both.
    const ui::Rect speedControl{speedLabelRect.x, speedLabelRect.y, speedRect.width, 80.f};
    // The height of 80 runs from the label's top at 600 to the slider's bottom at 680. The label
    // is wider than its slider but both are centred on x 580, so the hint stands over the middle
    // of each.
    const ui::Rect junctionControl{junctionLabelRect.x, junctionLabelRect.y, junctionLabelRect.width, 80.f};

    ui::Slider* speed = MakeSlider(hud, "SpeedSlider", speedRect);
    // The listener holds Refs and looks the handler up at each change, so without a handler moving
    // the slider does nothing.
    speed->onValueChanged.AddListener([h = Ref<GameHandler>(handler), s = Ref<ui::Slider>(speed)](float) {
        if (GameHandler* g = h.get()) g->UpdateSliderValue(s.get());
    });
    ui::Slider* points = MakeSlider(hud, "JunctionSlider", junctionRect);
    points->minValue = 0.f;
    points->maxValue = static_cast<float>(kBranchValue);
    points->wholeNumbers = true;
    // CheckConjuction is called without a value, so the handler needs the slider itself to read
    // the choice from.
    handler->ConjuctionSlider = points;
    points->onValueChanged.AddListener([h = Ref<GameHandler>(handler)](float) {
        if (GameHandler* g = h.get()) g->CheckConjuction();
    });
    MakeButton(hud, "BrakeButton", "Brake", brakeRect)->onClick.AddListener(handler, &GameHandler::breakeDown);
    MakeButton(hud, "ReleaseButton", "Release", releaseRect)->onClick.AddListener(handler, &GameHandler::breakeUp);
    MakeButton(hud, "HornButton", "Horn", hornRect)->onClick.AddListener(handler, &GameHandler::PlayTrainHorn);
    ui::Button* cameraButton = MakeButton(hud, "CameraButton", "Camera", cameraRect);
    cameraButton->onClick.AddListener([a = Ref<Camera>(follow), b = Ref<Camera>(overview)] {
        Camera* first = a.get();
        Camera* second = b.get();
        if (!first || !second) return;
        // The following camera's state is read before either is changed, so exactly one ends up
        // enabled: if it was on, it goes off and the overview comes on. With either camera
        // missing, nothing changes.
        const bool followOn = first->enabled();
        first->SetEnabled(!followOn);
        second->SetEnabled(followOn);
    });
    // The listener above has already taken care of the switch itself; this one passes the press on
    // to the handler.
    cameraButton->onClick.AddListener(handler, &GameHandler::ChangeCamera);

    handler->hand1 = Hand(hud, "hand1", "Slide", speedControl, HintSide::Above);
    handler->hand2 = Hand(hud, "hand2", "Slide to 2", junctionControl, HintSide::Above);
    handler->hand3 = Hand(hud, "hand3", "Brake!", brakeRect, HintSide::Above);
    // The button is near the top edge, and a hint above it would start at y = 40 - 8 - 60 = -28,
    // outside the canvas. To the left it lands at 952, 45.
    handler->hand4 = Hand(hud, "hand4", "Camera", cameraRect, HintSide::Left);
    handler->hand5 = Hand(hud, "hand5", "Horn", hornRect, HintSide::Above);
    // Shares its place above the brake button with hand3, so the two shouldn't be shown together.
    handler->hand6 = Hand(hud, "hand6", "Station", brakeRect, HintSide::Above);
    handler->hand7 = Hand(hud, "hand7", "Release", releaseRect, HintSide::Above);

    // The junction hint comes before the fork, the brake hint after it, the station hint near the end;
    // the release hint follows the station hint for a few seconds.
    Hint(engine, train, handler->hand2.get(), 35.f, /*freeze=*/true);
    // The distance counts from the start of the run, not from the fork, so 95 means 35 m after the
    // junction at 60.
    Hint(engine, train, handler->hand3.get(), 95.f, /*freeze=*/true);
    Hint(engine, train, handler->hand6.get(), 150.f, /*freeze=*/true);
    // With a distance of 0, only the station hint holds this one back: it appears once hand6 has
    // been shown and hidden, and goes again after 3 seconds without freezing the game.
    Hint(engine, train, handler->hand7.get(), 0.f, /*freeze=*/false, handler->hand6.get(), 3.f);
}

} // namespace tf::content
