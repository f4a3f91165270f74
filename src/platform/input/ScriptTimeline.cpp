/*
 * Steps through a frame-ordered list once, handing out what is due and holding script time at
 * waits by growing the offset between real and script frames.
 */
#include "platform/input/ScriptTimeline.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace tf {

// A wait at script frame 10 that ends in real frame 25 leaves an offset of 15, so a step at 12
// plays in real frame 27.
std::vector<ScriptStep> ScriptTimeline::Next(const Ready& ready) {
    ++frame_;
    std::vector<ScriptStep> due;
    if (ended_) return due;
    for (; next_ < steps_.size() && steps_[next_].frame <= scriptFrame(); ++next_) {
        const ScriptStep& s = steps_[next_];
        if (s.kind != ScriptStep::Kind::Wait) {
            due.push_back(s);
            continue;
        }
        // Script time is held at the wait's frame until it ends.
        offset_ = frame_ - s.frame;
        if (ready && ready(s.key)) {
            // Where a script's time went, for whoever writes the next one.
            Log::Info("Input script: " + s.key + " came up in frame " + std::to_string(frame_) + " after " +
                      std::to_string(waited_) + " frames of waiting");
            waited_ = 0;
            continue;
        }
        if (++waited_ > kMaxWaitFrames) {
            Log::Error("Input script: " + s.key + " never came up to be pressed; the rest of the script is skipped");
            ended_ = true;
        }
        break;
    }
    return due;
}

void ScriptTimeline::Add(ScriptStep step) {
    // Clamping to the next frame keeps the unplayed part sorted; upper_bound then places the step
    // behind those of the same frame.
    step.frame = std::max(step.frame, scriptFrame() + 1);
    const auto at = std::upper_bound(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(), step.frame,
                                     [](int frame, const ScriptStep& s) { return frame < s.frame; });
    steps_.insert(at, std::move(step));
}

} // namespace tf
