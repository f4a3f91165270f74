#pragma once
// TimeController: the mission countdown; when it runs out, asks the HUD for the time-up outcome once.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tf {

class TimeController : public Script {
public:
    // The time-up outcome has been reported this run.
    static inline bool isTimeOver = false;
    // While set the countdown stands still; cleared at the start of a run.
    static inline bool isGamePaused = false;

    Ref<ui::Text> timecounterText;
    Ref<ui::Text> TimeUptext;              // late notice, hidden until the time runs out
    std::vector<int> timeToCompleteLevels; // seconds allowed per level index
    int timeForFreeCoin = 0;               // seconds allowed in free mode
    float timeToCompleteLevel = 0.f;       // seconds left

    // A fresh 10-second countdown that can report time-up again.
    void starton_failtime();

protected:
    void Start() override;
    void Update() override;
};

} // namespace tf
