#pragma once
// FramePhaseTimer: wall time the frame loop spends in each of its phases, summed since the last Reset. Off
// until switched on (a benchmark or diagnostic that reports the split); while off a phase change reads no clock.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tf {

// What the frame loop is doing. Scripts: Start, Update, FixedUpdate, LateUpdate, OnGUI, routines and delayed
// calls. Physics: the modules' physics step. Triggers: trigger and collision messages with their handlers
// (also when the physics step sends them). Other: the rest of a frame (module hooks, scene loads, destroys).
// Outside: between frames, never reported.
enum class FramePhase { Outside, Other, Scripts, Physics, Triggers, Count };

class FramePhaseTimer {
public:
    // Holds a phase for its lifetime; the phase it interrupted goes on afterwards.
    class [[nodiscard]] Scope {
    public:
        Scope(FramePhaseTimer& timer, FramePhase phase) : timer_(timer), outer_(timer.Switch(phase)) {}
        ~Scope() { timer_.Switch(outer_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FramePhaseTimer& timer_;
        FramePhase outer_;
    };

    Scope Track(FramePhase phase) { return Scope(*this, phase); }
    void CountFrame() { ++frames_; }

    // Starts or stops charging time; frames are counted either way. Switching on starts the current stretch now.
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }

    // Seconds spent in the phase since the last Reset (the current stretch included).
    double Seconds(FramePhase phase) const;
    // Seconds inside frames, every phase but Outside.
    double FrameSeconds() const;
    std::uint64_t frames() const { return frames_; }
    void Reset();

private:
    using Clock = std::chrono::steady_clock;
    // Charges the time since the last switch to the current phase and makes phase current; returns the old one.
    FramePhase Switch(FramePhase phase) {
        if (!enabled_) return std::exchange(current_, phase);
        return Charge(phase);
    }
    FramePhase Charge(FramePhase phase);

    std::array<Clock::duration, static_cast<std::size_t>(FramePhase::Count)> spent_{};
    FramePhase current_ = FramePhase::Outside;
    Clock::time_point since_ = Clock::now();
    std::uint64_t frames_ = 0;
    bool enabled_ = false;
};

} // namespace tf
