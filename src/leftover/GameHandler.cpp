/*
 * Passes HUD input to the train, the junction and the sounds, and moves the hand hints along with
 * delayed calls. A control does its own work first and then, if its hint is showing, schedules the
 * removal of that hint. The first brake hint starts a chain: hand3 goes, hand4 appears 2 seconds
 * later, using the camera clears it and brings hand5, and the horn clears that. The junction and
 * brake hints also put the time scale back to 1.
 */
#include "leftover/GameHandler.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "core/SoundManager.h"
#include "mission/LevelManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/TrackJunction.h"
#include "platform/packages/TrainController.h"
#include "platform/ui/Slider.h"

#include <cstdio>
#include <string>

namespace tf {
namespace {

// The brake sound is ducked to half volume while it sounds.
constexpr float kBrakeVolume = 0.5f;
constexpr float kBrakeSoundSeconds = 1.f;

std::string Describe(const ui::Slider& slider) {
    // %g drops trailing zeros, so a slider at 1 is logged as 1 and not 1.000000.
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(slider.value()));
    return slider.gameObject()->name + " " + value;
}

} // namespace

void GameHandler::Start() {
    Instance = this;
    // Without a level manager selectedPlayer keeps the value it already had.
    if (LevelManger* level = LevelManger::instance.get()) selectedPlayer = level->selectPlayer;
    SetShown(hand1, PrefsManager::GetCurrentLevel() == 1 && PrefsManager::GetGestures() == 0);
}

void GameHandler::UpdateSliderValue(ui::Slider* slider) {
    if (!slider) {
        Log::Error("UpdateSliderValue: no slider");
        return;
    }
    if (TrainController* train = trainController.get()) train->SetSpeedInput(slider->normalizedValue());
    // Each change made while the hint still shows schedules OffHand1 again; the repeats only hide
    // the hand once more.
    if (Shown(hand1)) Invoke(&GameHandler::OffHand1, 2.f);
}

void GameHandler::ChangeConjuction(ui::Slider* slider) {
    if (!slider) {
        Log::Error("ChangeConjuction: no slider");
        return;
    }
    Log::Info(Describe(*slider));
    if (TrackJunction* junction = conjuction.get()) {
        const float value = slider->value();
        // With junctionValue 1, a slider at 1 turns the branch on and a slider at 2 turns it off,
        // while 0 leaves the switch as it was.
        if (value == static_cast<float>(junctionValue)) junction->UseJunction = true;
        else if (value != 0.f) junction->UseJunction = false;
    } else {
        junctionValue = 0;
    }
    if (Shown(hand2)) {
        Time::SetTimeScale(1.f);
        Invoke(&GameHandler::OffHand2, 1.f);
    }
}

void GameHandler::CheckConjuction() { ChangeConjuction(ConjuctionSlider.get()); }

void GameHandler::breakeDown() {
    if (TrainController* train = trainController.get()) train->PullHandBrake();
    // The flag stays set until MakeItFalse clears it and restores full volume a second later.
    // Another press in that time still pulls the brake but neither restarts the sound nor
    // schedules a second reset.
    if (!isplaybreakeSound) {
        isplaybreakeSound = true;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSounds(sound->trainBreake);
        SetEffectsVolume(kBrakeVolume);
        Invoke(&GameHandler::MakeItFalse, kBrakeSoundSeconds);
    }
    if (Shown(hand3)) {
        Time::SetTimeScale(1.f);
        Invoke(&GameHandler::OffHand3, 1.f);
    }
    if (Shown(hand6)) {
        Time::SetTimeScale(1.f);
        Invoke(&GameHandler::OffHand6, 1.f);
    }
}

void GameHandler::breakeUp() {
    if (TrainController* train = trainController.get()) train->ReleaseHandBrake();
}

void GameHandler::ChangeCamera() {
    if (Shown(hand4)) Invoke(&GameHandler::Make4Disable, 1.5f);
}

void GameHandler::PlayTrainHorn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTrainhornOnGamePlay();
    if (Shown(hand5)) Invoke(&GameHandler::Hand5Disable, 1.f);
}

void GameHandler::MakeItFalse() {
    isplaybreakeSound = false;
    SetEffectsVolume(1.f);
}

void GameHandler::OffHand1() { SetShown(hand1, false); }

void GameHandler::OffHand2() {
    SetShown(hand2, false);
    // Start checks this saved value, so the first hint stays hidden on later runs.
    PrefsManager::SetGestures(1);
}

void GameHandler::OffHand3() {
    SetShown(hand3, false);
    Invoke(&GameHandler::ActiveHand, 2.f);
}

void GameHandler::ActiveHand() { SetShown(hand4, true); }

void GameHandler::Make4Disable() {
    SetShown(hand4, false);
    Invoke(&GameHandler::ActiveHand5, 2.f);
}

void GameHandler::ActiveHand5() { SetShown(hand5, true); }

void GameHandler::Hand5Disable() { SetShown(hand5, false); }

void GameHandler::OffHand6() { SetShown(hand6, false); }

bool GameHandler::Shown(const Ref<SceneObject>& hand) {
    const SceneObject* h = hand.get();
    // An unassigned hand counts as not shown, so its step is skipped without an error.
    return h && h->activeSelf();
}

void GameHandler::SetEffectsVolume(float volume) {
    SoundManager* sound = SoundManager::Instance();
    SceneObject* holder = sound ? sound->resource.get() : nullptr;
    // If the manager, its holder object or the audio source is missing, the volume is left alone.
    if (AudioSource* effects = holder ? holder->GetComponent<AudioSource>() : nullptr) effects->volume = volume;
}

} // namespace tf
