#pragma once
// TrainHintPoint: shows one hand hint of the train tutorial once the train has come far enough.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {
class TrainController;
} // namespace tf

namespace tf::content {

// Active on a first run of level 1 only (the same runs that show the tutorial's first hint). Counts the metres
// the train travels; past afterMetres, and once the `after` hint has come and gone, it shows its hand, freezing
// game time when asked so the player must answer it. The tutorial's handler hides the hand again, or, with
// showSeconds set, the hint hides itself after that long.
class TrainHintPoint : public Script {
public:
    Ref<TrainController> train;
    Ref<SceneObject> hand;
    float afterMetres = 0.f;
    Ref<SceneObject> after;  // an earlier hint that must have been shown and hidden first; none: no wait
    bool freezeTime = false; // time scale 0 while the hand waits for its control
    float showSeconds = 0.f; // 0: shown until the handler hides it

    float travelled() const { return travelled_; }
    bool fired() const { return fired_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Hide();

    float travelled_ = 0.f;
    bool afterSeen_ = false;
    bool fired_ = false;
};

} // namespace tf::content
