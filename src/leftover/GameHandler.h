#pragma once
// GameHandler: the train tutorial's controls (speed, junction, brake, horn, camera) and its hand-gesture hints.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class TrackJunction;
class TrainController;
namespace ui {
class Slider;
} // namespace ui

// Bound to the train HUD. On a first run of level 1 it walks the player through the controls with hand hints;
// the hints stop for good once the junction hint has been completed ("gesturs" saved as 1).
class GameHandler : public Script {
public:
    // The tutorial's handler, published on its first frame.
    static inline Ref<GameHandler> Instance;

    Ref<TrainController> trainController; // the train the HUD drives
    Ref<SceneObject> selectedPlayer;      // the run's vehicle, copied from the level manager when there is one
    Ref<TrackJunction> conjuction;        // the junction switch of the track
    int junctionValue = 0;                // junction slider value that sends trains onto the branch
    Ref<ui::Slider> ConjuctionSlider;
    Ref<SceneObject> hand1; // over the speed slider
    Ref<SceneObject> hand2; // over the junction slider
    Ref<SceneObject> hand3; // over the brake
    Ref<SceneObject> hand4; // over the camera button
    Ref<SceneObject> hand5; // over the horn
    Ref<SceneObject> hand6; // over the brake, a second time
    Ref<SceneObject> hand7;
    bool isplaybreakeSound = false; // the brake sound is sounding; it is not restarted meanwhile

    void UpdateSliderValue(ui::Slider* slider);
    void ChangeConjuction(ui::Slider* slider);
    void CheckConjuction();
    void breakeDown();
    void breakeUp();
    void ChangeCamera();
    void PlayTrainHorn();
    void MakeItFalse();

    // Hint steps, called after their delays.
    void OffHand1();
    void OffHand2();
    void OffHand3();
    void ActiveHand();
    void Make4Disable();
    void ActiveHand5();
    void Hand5Disable();
    void OffHand6();

protected:
    void Start() override;

private:
    static bool Shown(const Ref<SceneObject>& hand);
    static void SetEffectsVolume(float volume);
};

} // namespace tf
