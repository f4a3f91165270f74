#include "app/EventPilot.h"

#include "autopilot/MissionView.h"
#include "content/HudPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/Files.h"
#include "platform/input/InputScript.h"
#include "platform/packages/DriveControls.h"

namespace tf::app {
namespace {

struct Control {
    DriveAction action;
    bool DriveCommand::*held;
    const char* padDown;
    const char* padUp;
};
// The pad's controls as the game binds them at first: the triggers drive, the D-pad steers, X is nitro.
constexpr Control kControls[] = {
    {DriveAction::Accelerate, &DriveCommand::accelerate, "pad righttrigger 1", "pad righttrigger 0"},
    {DriveAction::Brake, &DriveCommand::brake, "pad lefttrigger 1", "pad lefttrigger 0"},
    {DriveAction::Left, &DriveCommand::left, "pad dpleft down", "pad dpleft up"},
    {DriveAction::Right, &DriveCommand::right, "pad dpright down", "pad dpright up"},
    {DriveAction::Nitro, &DriveCommand::nitro, "pad x down", "pad x up"},
};
// The finger of a button press that is not a drive control (Continue, say): fingers 0.. hold those.
constexpr int kTapFinger = 9;
// Script frames a press takes to act (a finger goes down, then up): the autopilot asks again meanwhile.
constexpr int kPressFrames = 4;

} // namespace

void EventPilot::Play(const std::string& what, int later) {
    const std::string line = std::to_string(script_.scriptFrame() + 1 + later) + " " + what;
    for (InputScript::Step& step : InputScript::Parse(line)) script_.Add(std::move(step));
    lines_ += line + "\n";
}

void EventPilot::Hold(const DriveCommand& command) {
    const DriveControls* controls = DriveControls::Find(engine_);
    for (size_t i = 0; i < std::size(kControls); ++i) {
        const Control& c = kControls[i];
        const bool held = command.*c.held;
        if (held == held_.*c.held) continue;
        held_.*c.held = held;
        if (hands_ == Hands::Pad) {
            Play(held ? c.padDown : c.padUp);
            continue;
        }
        const DriveButton* button = controls ? controls->button(c.action) : nullptr;
        const auto at = button ? script_.WindowPointOf(button->gameObject()->name) : std::nullopt;
        if (!at) {
            Log::Error("Drive by touch: no drive button on screen to hold");
            continue;
        }
        const std::string where = " " + std::to_string(at->first) + " " + std::to_string(at->second);
        Play("touch " + std::to_string(i) + (held ? " down" : " up") + where);
    }
}

void EventPilot::Press(const std::string& button) {
    if (script_.scriptFrame() + 1 < pressFreeFrom_) return;
    pressFreeFrom_ = script_.scriptFrame() + 1 + kPressFrames;
    if (hands_ == Hands::Pad) {
        // The focus starts on a dialog's way on; any other button the autopilot presses is a way back.
        const char* key = button == content::HudButtons::kContinue ? "a" : "b";
        Play(std::string("pad ") + key + " down");
        Play(std::string("pad ") + key + " up", 1);
        return;
    }
    const auto at = script_.WindowPointOf(button);
    if (!at) return;
    const std::string where = " " + std::to_string(at->first) + " " + std::to_string(at->second);
    Play("touch " + std::to_string(kTapFinger) + " down" + where);
    // A button answers on the finger's release.
    Play("touch " + std::to_string(kTapFinger) + " up" + where, 1);
}

void EventPilot::BeforeEvents() {
    ++frame_;
    if (finishedFrame_ < 0 && pilot_ && pilot_->outcome() != RunOutcome::Running) finishedFrame_ = frame_;
    if (started_ || !script_.ended() || !MissionView(engine_).StatementShown()) return;
    started_ = true;
    auto* pilot = engine_.CreateObject("EventAutopilot")->AddComponent<Autopilot>();
    pilot->continueButton = content::HudButtons::kContinue;
    pilot->rateLaterButton = content::HudButtons::kRateLater;
    pilot->flyButton = content::HudButtons::kFly;
    pilot->hold = [this](const DriveCommand& command) { Hold(command); };
    pilot->press = [this](const std::string& button) { Press(button); };
    pilot_ = pilot;
    if (hands_ == Hands::Pad) Play("pad leftx 0"); // a pad plugged in, should the script not have one yet
}

bool EventPilot::Save(const std::filesystem::path& file) const {
    std::string text = "# The autopilot's drive as " + std::string(hands_ == Hands::Pad ? "pad" : "touch") +
                       " lines, after the script it was made with.\n" + lines_;
    if (finishedFrame_ >= 0) text += "# The level was decided in frame " + std::to_string(finishedFrame_) + "\n";
    if (Files::WriteAllText(file, text)) return true;
    Log::Error("Cannot write the drive to " + file.string());
    return false;
}

} // namespace tf::app
