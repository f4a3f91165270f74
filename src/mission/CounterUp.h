#pragma once
// CounterUp: a stopwatch on game time that keeps its minutes:seconds reading as text for other scripts.
#include "platform/engine/Script.h"

#include <string>

namespace tf {

class CounterUp : public Script {
public:
    bool stopTimer = false;
    std::string timer; // "mm:ss"

protected:
    void Update() override;

private:
    float hundredths_ = 0.f;
    float seconds_ = 0.f;
    int minutes_ = 0;
    int hours_ = 0;
};

} // namespace tf
