#pragma once
// HudFade: eases the stage-change fade of the gameplay screen in and back out while it is shown, instead of
// a flat dark sheet that appears and vanishes at once.
#include "platform/engine/Script.h"

namespace tf::ui {
class Image;
} // namespace tf::ui

namespace tf::content {

class HudFade : public Script {
public:
    float peakAlpha = 0.5f; // darkest, halfway through
    float seconds = 2.5f;   // how long the fade stays shown

protected:
    void OnEnable() override;
    void Update() override;

private:
    float shown_ = 0.f;
};

} // namespace tf::content
