#pragma once
// Game time of the current engine: scaled and unscaled steps, fixed step, time scale.
#include <cstdint>

namespace tf {

// Clock values one engine keeps; read through the static Time accessors.
struct TimeState {
    double time = 0.0;               // scaled seconds since start, at this frame
    double fixedTime = 0.0;          // scaled seconds consumed by fixed steps
    double unscaledTime = 0.0;       // real seconds since start
    float deltaTime = 0.f;           // scaled step of this frame
    float unscaledDeltaTime = 0.f;   // real step of this frame
    float fixedDeltaTime = 0.02f;    // length of a physics step, seconds
    float maximumDeltaTime = 0.333f; // longest frame step counted, seconds
    float timeScale = 1.f;           // 0 freezes game time
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

class Time {
public:
    // Scaled frame step; the fixed step inside FixedUpdate.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled game time; the fixed-step clock inside FixedUpdate.
    static double time();
    static double unscaledTime();
    static float timeScale();
    // Negative values are refused (logged, ignored).
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

} // namespace tf
