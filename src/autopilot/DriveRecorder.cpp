/*
 * Turns the state of the on-screen controls into a text log of changes. Each call to BeforeFrame
 * compares the statement panel and the drive buttons with what the previous call saw, and adds a
 * line through Line where something differs. Calls must therefore come once a frame, in order, on
 * the same recorder.
 */
#include "autopilot/DriveRecorder.h"

#include "autopilot/MissionView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/DriveControls.h"
#include "platform/ui/Widget.h"

#include <cmath>

namespace tf {
namespace {
constexpr DriveAction kActions[] = {DriveAction::Accelerate, DriveAction::Brake, DriveAction::Left, DriveAction::Right,
                                    DriveAction::Nitro};
// Same order as kActions; held_ in the class has a slot for each entry, so the three change
// together.
constexpr const char* kNames[] = {"accelerate", "brake", "left", "right", "nitro"};
} // namespace

void DriveRecorder::Line(int frame, const std::string& what, Vector2 at) {
    text_ += std::to_string(frame - start_) + " " + what + " " + std::to_string(std::lround(at.x)) + " " +
             std::to_string(std::lround(at.y)) + "\n";
}

Vector2 DriveRecorder::Centre(const char* object) const {
    const SceneObject* o = engine_.Find(object);
    const ui::Widget* w = o ? o->GetComponent<ui::Widget>() : nullptr;
    const ui::Rect r = w ? w->ScreenRect() : ui::Rect{};
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void DriveRecorder::BeforeFrame(int frame) {
    MissionView view(engine_);
    const bool statement = view.StatementShown();
    if (statement_ && !statement) {
        if (start_ < 0) start_ = frame;
        Line(frame, "continue", continueAt_);
    }
    // Where Continue is while the statement shows (it is hidden with it).
    if (statement) continueAt_ = Centre("ContinueButton");
    statement_ = statement;
    // held_ stays untouched until the first statement is passed, so a button already down in that
    // frame is still written as a press at frame 0.
    if (start_ < 0) return;
    const DriveControls* controls = DriveControls::Find(engine_);
    for (size_t i = 0; i < std::size(kActions); ++i) {
        const DriveButton* b = controls ? controls->button(kActions[i]) : nullptr;
        const bool held = b && b->pressed;
        if (held == held_[i]) continue;
        held_[i] = held;
        if (b) Line(frame, std::string(kNames[i]) + (held ? " down" : " up"), Centre(b->gameObject()->name.c_str()));
    }
}

} // namespace tf
