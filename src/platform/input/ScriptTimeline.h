#pragma once
// ScriptTimeline: which steps of an input script are due in each frame. Script time runs with the frames
// except at a wait step, where it stands still until the awaited object can be pressed; the frame numbers
// after a wait count from the frame it ended in.
#include "platform/input/ScriptStep.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

class ScriptTimeline {
public:
    // Whether the object a wait step names can be pressed now.
    using Ready = std::function<bool(const std::string& name)>;

    // Longest a wait lasts (a minute of frames at the fixed step); past it the script ends with a log line.
    static constexpr int kMaxWaitFrames = 3600;

    // steps in frame order.
    explicit ScriptTimeline(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // Advances one frame and returns the steps due in it, in script order (wait steps left out).
    std::vector<ScriptStep> Next(const Ready& ready);
    // Adds a step at script frame `frame` (at least the next frame), after the steps already there.
    void Add(ScriptStep step);

    // The script frame of the frame last advanced to (0 before the first).
    int scriptFrame() const { return frame_ - offset_; }
    bool ended() const { return ended_ || next_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    int frame_ = 0;  // frames advanced
    int offset_ = 0; // frames script time stood still
    int waited_ = 0; // frames the current wait has lasted
    bool ended_ = false;
};

} // namespace tf
