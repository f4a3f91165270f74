/*
 * Reads and sets the clock values of the current engine, which is looked up on each call, so no
 * time is cached here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tf {

float Time::deltaTime() {
    const TimeState& t = Engine::Get().time();
    // Movement scaled by this stays right in both passes: inside a fixed step it is 0.02 by
    // default, even if the frame itself took 0.1.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // Zero, negative and NaN steps fail this test and leave the old step without a log line.
    if (step > 0.f) Engine::Get().time().fixedDeltaTime = step;
}
double Time::time() {
    const TimeState& t = Engine::Get().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() { return Engine::Get().time().unscaledTime; }
float Time::timeScale() { return Engine::Get().time().timeScale; }
void Time::SetTimeScale(float scale) {
    if (scale < 0.f) {
        Log::Error("Time scale can't be negative; kept " + std::to_string(Engine::Get().time().timeScale));
        return;
    }
    Engine::Get().time().timeScale = scale;
}
std::uint64_t Time::frameCount() { return Engine::Get().time().frameCount; }

} // namespace tf
