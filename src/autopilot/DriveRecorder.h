#pragma once
// DriveRecorder: writes down what the autopilot does with the on-screen controls, frame by frame, so that a
// scripted player (a pad or a touch script) can do the same: each press of a drive button, each release, and
// each statement it continues past, with the window point of the control at the reference window size.
#include "platform/math/Vector2.h"

#include <string>

namespace tf {

class Engine;

// One line an event, frames counted from the first statement continued past (frame 0):
//   <frame> continue <x> <y>           the statement's Continue took effect in this frame
//   <frame> <action> down|up <x> <y>   a drive button (accelerate, brake, left, right, nitro) held or let go
// A recorded frame is the one whose physics first sees the change.
class DriveRecorder {
public:
    explicit DriveRecorder(Engine& engine) : engine_(engine) {}

    // Looks at the controls before frame `frame` of the run (counted from the run's start).
    void BeforeFrame(int frame);
    const std::string& text() const { return text_; }

private:
    void Line(int frame, const std::string& what, Vector2 at);
    // The middle of the named object's widget, reference-window pixels.
    Vector2 Centre(const char* object) const;

    Engine& engine_;
    std::string text_;
    bool statement_ = false;
    Vector2 continueAt_;
    int start_ = -1;
    bool held_[5] = {};
};

} // namespace tf
