/*
 * Splits steady-clock time among phases by charging each stretch, on a switch, to the phase being
 * left. Reads add the open stretch without closing it.
 */
#include "platform/engine/FramePhaseTimer.h"

namespace tf {

FramePhase FramePhaseTimer::Charge(FramePhase phase) {
    const Clock::time_point now = Clock::now();
    spent_[static_cast<std::size_t>(current_)] += now - since_;
    since_ = now;
    const FramePhase left = current_;
    current_ = phase;
    return left;
}

void FramePhaseTimer::SetEnabled(bool on) {
    if (on == enabled_) return;
    // Banks the open stretch before the flag drops; time spent switched off is then skipped by
    // restarting since_.
    if (enabled_) Charge(current_);
    enabled_ = on;
    since_ = Clock::now();
}

double FramePhaseTimer::Seconds(FramePhase phase) const {
    Clock::duration spent = spent_[static_cast<std::size_t>(phase)];
    if (enabled_ && phase == current_) spent += Clock::now() - since_;
    return std::chrono::duration<double>(spent).count();
}

double FramePhaseTimer::FrameSeconds() const {
    double total = 0.0;
    for (std::size_t i = 0; i < spent_.size(); ++i) {
        const auto phase = static_cast<FramePhase>(i);
        if (phase != FramePhase::Outside) total += Seconds(phase);
    }
    return total;
}

void FramePhaseTimer::Reset() {
    // current_ stays, so a reset inside a Scope keeps charging that phase.
    spent_ = {};
    since_ = Clock::now();
    frames_ = 0;
}

} // namespace tf
