#include "mission/CounterUp.h"

#include "platform/engine/Time.h"

#include <cstdio>

namespace tf {

void CounterUp::Update() {
    if (stopTimer) return;
    const float step = Time::deltaTime();
    hundredths_ += step * 100.f;
    seconds_ += step;
    if (hundredths_ > 100.f) hundredths_ = 0.f;
    // Roll over before formatting, so the reading never shows 60 seconds or 60 minutes.
    if (seconds_ >= 60.f) {
        seconds_ = 0.f;
        ++minutes_;
    }
    if (minutes_ >= 60) {
        minutes_ = 0;
        ++hours_;
    }
    char reading[16];
    std::snprintf(reading, sizeof reading, "%02d:%02d", minutes_, static_cast<int>(seconds_));
    timer = reading;
}

} // namespace tf
