#pragma once
// HUD prefabs: the gameplay canvas with the statement panel, the driving controls, the guide and timer,
// the work, fuel, washing and nitro bars, the speedometer, the minimap, the fades, the pause menu, the rate
// offer and the three endings, every button bound to the HUD's operations.
namespace tf {
class Engine;
class Minimap;
class SceneObject;
class TargetPointer;
class UIManagerObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace tf

namespace tf::content {

// Names of the HUD's buttons, for a player stand-in pressing them by name.
struct HudButtons {
    static constexpr const char* kContinue = "ContinueButton";   // statement panel: start driving
    static constexpr const char* kRateLater = "RateLaterButton"; // rate offer: on to the result
    static constexpr const char* kRateUs = "RateUsButton";       // rate offer: open the store page
    static constexpr const char* kNext = "NextButton";           // level complete: next level
    static constexpr const char* kReplay = "ReplayButton";       // level complete: play again
    static constexpr const char* kRetry = "RetryButton";         // level failed: play again
    static constexpr const char* kPause = "PauseButton";
    static constexpr const char* kResume = "ResumeButton";
    static constexpr const char* kFly = "FlyButton";             // robot: take off or land
    static constexpr const char* kHandBrake = "HandBrakeButton"; // held: the hand brake, in the fly button's place
};

// What the scene wires to the HUD's other scripts.
struct GameplayHud {
    UIManagerObject* manager = nullptr;
    SceneObject* canvas = nullptr;
    ui::Text* guiding = nullptr;         // the guide text
    SceneObject* objectiveBox = nullptr; // its child 0's child 0 carries a copy of the guide text
    SceneObject* coinCounter = nullptr;  // child 0 carries the count; shown with the drive controls
    ui::Text* timer = nullptr;
    ui::Text* timeUp = nullptr;     // the late notice, hidden
    ui::Image* chainFade = nullptr; // the objective chain's fade
    ui::Text* checkpoint = nullptr; // its parent is the highlight
    SceneObject* pauseButton = nullptr;
    SceneObject* resetButton = nullptr; // puts the vehicle back on its wheels
    Minimap* minimap = nullptr;         // its panel sits in the top-right corner with the drive controls
    TargetPointer* pointer = nullptr;   // marker over the guide's target, or an arrow at the edge towards it
    SceneObject* flyButton = nullptr;
    SceneObject* handBrakeButton = nullptr; // shares the fly button's place
};

GameplayHud MakeGameplayHud(Engine& engine);

} // namespace tf::content
