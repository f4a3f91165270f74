/*
 * Runs the garage from vehicle to gameplay. A tractor choice leads to the machine panel when the
 * current level has a machine, and otherwise straight to HandOver, which shows the loading panel
 * and loads the next scene after a delay. Coins, level, vehicle flags and the selected vehicle are
 * kept in PrefsManager, and the panels mirror them. The level must therefore be saved before
 * Ps_PlayEvent or a machine unlock looks up its machine. A successful unlock saves ownership,
 * pays, and only then shows the success panel.
 */
#include "frontend/DogSelectionManager.h"

#include "core/Data_Qor.h"
#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/ChildObjects.h"
#include "frontend/LevelMachine.h"
#include "mission/LevelCompleteScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <array>
#include <string>

namespace tf {
namespace {

constexpr const char* kUnlockedMessage = "You have successfully Unlocked Pro Machine.";
// The amount is spelled out in the text, so it must change together with kVideoRewardCoins.
constexpr const char* kRewardMessage = " You are rewarded 500 coins.";
constexpr float kSuccessSeconds = 3.f;

// Saved unlock flag of vehicle entries 1..10 ("playerOne" .. "playerTen").
struct VehicleKey {
    int (*get)();
    void (*set)(int);
};
// The position in the table is the entry number minus one, so the order of the rows matters.
constexpr std::array<VehicleKey, 10> kVehicleKeys{{
    {&PrefsManager::GetPlayerOneState, &PrefsManager::SetPlayerOneState},
    {&PrefsManager::GetPlayerTwoState, &PrefsManager::SetPlayerTwoState},
    {&PrefsManager::GetPlayerThreeState, &PrefsManager::SetPlayerThreeState},
    {&PrefsManager::GetPlayerFourState, &PrefsManager::SetPlayerFourState},
    {&PrefsManager::GetPlayerFiveState, &PrefsManager::SetPlayerFiveState},
    {&PrefsManager::GetPlayerSixState, &PrefsManager::SetPlayerSixState},
    {&PrefsManager::GetPlayerSevenState, &PrefsManager::SetPlayerSevenState},
    {&PrefsManager::GetPlayerEightState, &PrefsManager::SetPlayerEightState},
    {&PrefsManager::GetPlayerNineState, &PrefsManager::SetPlayerNineState},
    {&PrefsManager::GetPlayerTenState, &PrefsManager::SetPlayerTenState},
}};
// Entry must be 1 to 10. Entry 0 has no flag and would index outside the table, so callers rule it
// out first.
const VehicleKey& KeyOfEntry(int entry) { return kVehicleKeys[static_cast<size_t>(entry - 1)]; }

// Hides the whole list before showing one object, so the earlier choice need not be remembered.
void ShowOnly(const std::vector<Ref<SceneObject>>& list, int index, const char* listName) {
    for (const Ref<SceneObject>& o : list) SetShown(o, false);
    SetShown(ObjectAt(list, index, listName), true);
}

void HideAll(const std::vector<Ref<SceneObject>>& list) {
    for (const Ref<SceneObject>& o : list) SetShown(o, false);
}

// Does not check the balance itself; callers compare it with the price first. A price of 300 from
// 1000 coins leaves 700.
void Pay(int price) { PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() - price); }

// The garage's second entry and the tractor choice's pro tractor are the same vehicle: bought on either
// screen, it is owned on both, and a store holding only one of the two flags reads as owned.
bool ProTractorOwned() { return PrefsManager::GetTractor() == 1 || PrefsManager::GetPlayerOneState() == 1; }

// A machine offer shows its price and unlock button until owned, then only the pro machine's choice.
void ShowOffer(SceneObject* offer, bool owned) {
    SetChildShown(offer, 0, !owned);
    SetChildShown(offer, 1, !owned);
    SetChildShown(offer, 2, owned);
}

} // namespace

void DogSelectionManager::OnEnable() {
    // The callback holds a Ref and resolves it when called, so it does nothing if the screen has
    // gone by then. The id is kept because OnDisable needs it to unregister.
    rewardedUserId_ = Data_Qor::AddRewardedUser([screen = Ref<DogSelectionManager>(this)] {
        if (DogSelectionManager* s = screen.get()) s->OffNoCash();
    });
}

void DogSelectionManager::OnDisable() {
    Data_Qor::RemoveRewardedUser(rewardedUserId_);
    rewardedUserId_ = 0;
}

void DogSelectionManager::Start() {
    instance = this;
    ShowBalance(coinText);
    // Gameplay may have been left paused.
    Time::SetTimeScale(1.f);
    // When PanelDecider is set, the menu opens on the level list instead of its main canvas;
    // LoadGamePlay clears the flag again.
    if (LevelCompleteScript::PanelDecider) {
        SetShown(menuCanvas, false);
        SetShown(VehicleSelectionPanel, false);
        SetShown(levelSelectionCanvas, true);
    }
    // Brings a store that holds only one of the two pro tractor flags up to both.
    if (ProTractorOwned()) MarkProTractorOwned();
}

// Charges nothing and writes the same values each time, so it serves both to record a purchase and
// to repair flags or panels that disagree.
void DogSelectionManager::MarkProTractorOwned() {
    PrefsManager::SetTractor(1);
    PrefsManager::SetPlayerOneState(1);
    for (int i = 0; i < 3; ++i) SetChildShown(ProTractorPurchase, i, false);
    SetChildShown(ProTractorPurchase, 3, true);
    SetChildShown(ObjectAt(selectedDogPanel, 1, "selectedDogPanel"), 0, false);
}

// Reading the balance each frame keeps the label right whichever code changed the coins.
void DogSelectionManager::Update() { ShowBalance(coinText); }

void DogSelectionManager::Ps_PlayEvent(int selectedtractor) {
    PlayEffect(&SoundManager::click);
    PrefsManager::SetSelectedPlayerValue(selectedtractor);
    ShowBalance(ls_cointext);

    const int level = PrefsManager::GetCurrentLevel();
    const LevelMachine* machine = MachineOfLevel(level);
    // A level without a machine has nothing more to choose, so the hand-over starts at once.
    if (!machine) {
        HandOver();
        return;
    }
    SetShown(VehicleSelectionPanel, false);
    SetShown(MachineSelectionPanel, true);
    // Levels count from 1 and the lists from 0: level 3 shows the machine and the offer at index
    // 2. Tractor models are indexed by the vehicle value itself, without the offset.
    ShowOnly(LevelsMachines, level - 1, "LevelsMachines");
    ShowOnly(TractorForLevels, PrefsManager::GetSelectedPlayerValue(), "TractorForLevels");
    // The browser's vehicle models give way to the tractor model shown for the machine panel.
    HideAll(selectedDogArray);
    ShowOnly(SelectedMachinePanel, level - 1, "SelectedMachinePanel");
    ShowOffer(ObjectAt(SelectedMachinePanel, level - 1, "SelectedMachinePanel"), machine->owned() == 1);
}

void DogSelectionManager::UnlockProTractor(int TractorValue) {
    if (PrefsManager::GetCoinsValue() < TractorValue) {
        SetShown(NotCash, true);
        return;
    }
    // Already bought, perhaps on the browser screen: the flags and panels are brought into line,
    // and no coins are taken.
    if (ProTractorOwned()) {
        MarkProTractorOwned();
        return;
    }
    MarkProTractorOwned();
    Pay(TractorValue);
    VehicleSuccess();
}

void DogSelectionManager::UnlockTractorMachine(int MachineValue) {
    PlayEffect(&SoundManager::click);
    const int level = PrefsManager::GetCurrentLevel();
    const LevelMachine* machine = MachineOfLevel(level);
    // A machine already owned is never offered, nor charged, again.
    if (machine && machine->owned() == 1) return;
    if (!machine || PrefsManager::GetCoinsValue() < MachineValue) {
        SetShown(NotCash, true);
        return;
    }
    // Ownership is saved before the offer is redrawn and the price taken; MachineSuccess comes
    // last so that the balance it prints is the reduced one.
    machine->setOwned(1);
    ShowOffer(ObjectAt(SelectedMachinePanel, level - 1, "SelectedMachinePanel"), true);
    Pay(MachineValue);
    MachineSuccess();
}

void DogSelectionManager::SelectedProMachine() {
    // Only an owned pro machine is recorded as chosen; the hand-over follows either way.
    if (const LevelMachine* machine = MachineOfLevel(PrefsManager::GetCurrentLevel()))
        if (machine->owned() == 1) machine->setChosen(1);
    HandOver();
}

void DogSelectionManager::SelectedSimpleMachine() {
    if (const LevelMachine* machine = MachineOfLevel(PrefsManager::GetCurrentLevel())) machine->setChosen(0);
    HandOver();
}

void DogSelectionManager::LoadGamePlay() {
    engine().LoadSceneAsync(engine().activeSceneIndex() + 1);
    // Cleared so that a later menu start opens on the main canvas unless the flag is set again.
    LevelCompleteScript::PanelDecider = false;
}

void DogSelectionManager::OnNextPressed() {
    PlayEffect(&SoundManager::click);
    // Position 1 is the last one; a press there still clicks but moves nothing.
    if (selectedDogValue > 0) return;
    ++selectedDogValue;
    ShowDog(selectedDogValue);
    SetShown(nextBtn, selectedDogValue != 1);
    SetShown(backBtn, true);
}

void DogSelectionManager::OnBackPressed() {
    PlayEffect(&SoundManager::click);
    if (selectedDogValue <= 0) return;
    --selectedDogValue;
    ShowDog(selectedDogValue);
    if (selectedDogValue == 0) {
        SetShown(nextBtn, true);
        SetShown(backBtn, false);
    } else {
        Log::Info("Called" + std::to_string(selectedDogValue));
        SetShown(nextBtn, true);
        SetShown(backBtn, true);
    }
}

// Sets the browser position as well as the entry, so next and back carry on from the vehicle
// jumped to. Values other than 0 and 1 are ignored, without a sound.
void DogSelectionManager::ShowEntry(int val) {
    if (val < 0 || val > 1) return;
    PlayEffect(&SoundManager::click);
    selectedDogValue = val;
    ShowDog(val);
    SetShown(nextBtn, val == 0);
    SetShown(backBtn, val == 1);
}

void DogSelectionManager::ShowDog(int val) {
    ActiveDog = val;
    // Entry 0 carries no flag and is available from the start. The range tests must stay ahead of
    // KeyOfEntry, which cannot take 0. Entry 1 with a flag of 0 shows the lock and the buy button
    // and hides Play.
    const bool available = val < 1 || val > 9 || KeyOfEntry(val).get() != 0;
    SetShown(lockSprite, !available);
    SetShown(Play, available);
    SetShown(unlockButton, !available);
    for (int i = 0; i < 2; ++i) SetShown(ObjectAt(selectedDogArray, i, "selectedDogArray"), false);
    // Browsing alone saves the selection, in the same value that Ps_PlayEvent writes.
    PrefsManager::SetSelectedPlayerValue(val);
    SetShown(ObjectAt(selectedDogArray, val, "selectedDogArray"), true);
    if (SceneObject* previous = perviousObject.get()) {
        engine().Destroy(previous);
        // Emptied after the destroy, so later calls skip this step.
        perviousObject.reset();
    }
}

void DogSelectionManager::UnlockDog(int dogVal) {
    PlayEffect(&SoundManager::click);
    // An entry already owned returns before the price is looked at, so a second press cannot
    // charge twice.
    if (ActiveDog >= 1 && ActiveDog <= 10 && KeyOfEntry(ActiveDog).get() != 0) return;
    if (ActiveDog < 1 || ActiveDog > 10 || PrefsManager::GetCoinsValue() < dogVal) {
        SetShown(NotCash, true);
        return;
    }
    KeyOfEntry(ActiveDog).set(1);
    // The panels are indexed by the entry itself, since entry 0 has a place in this list, unlike
    // in the table of flags.
    SetChildShown(ObjectAt(selectedDogPanel, ActiveDog, "selectedDogPanel"), 0, false);
    // Entry 1 is the pro tractor, so its second flag and the tractor choice panel must follow.
    if (ActiveDog == 1) MarkProTractorOwned();
    Pay(dogVal);
    VehicleSuccess();
    // VehicleSuccess has hidden the lock and shown Play; the buy button is left to this caller, as
    // the tractor choice does not use it.
    SetShown(unlockButton, false);
}

void DogSelectionManager::CheckPanel() {
    for (int entry = 1; entry <= 8; ++entry) {
        // Removes lock overlays for owned entries only; it does not put one back.
        if (KeyOfEntry(entry).get() != 1) continue;
        SetChildShown(ObjectAt(selectedDogPanel, entry, "selectedDogPanel"), 0, false);
        SetShown(lockSprite, false);
    }
}

void DogSelectionManager::SelectDogPlay() {
    PlayEffect(&SoundManager::click);
    SetShown(levelSelectionCanvas, true);
    bool anyUnlocked = false;
    for (int entry = 1; entry <= 10; ++entry) anyUnlocked = anyUnlocked || KeyOfEntry(entry).get() == 1;
    if (!anyUnlocked && ActiveDog == 1) SetShown(lockSprite, false);
}

void DogSelectionManager::SetLevelValue(int lValue) {
    PlayEffect(&SoundManager::click);
    // Saved at once, because Ps_PlayEvent and the machine unlocks read the level from the store.
    // Level 1 lights mark 0.
    PrefsManager::SetCurrentLevel(lValue);
    SetShown(StartButton, true);
    ShowOnly(SelectedLevel, lValue - 1, "SelectedLevel");
}

void DogSelectionManager::BackToMainCanvas() {
    PlayEffect(&SoundManager::click);
    SetShown(dogSelectionCanvas, false);
    SetShown(levelSelectionCanvas, true);
    // Only the highlights are cleared; the saved level stays as it was.
    HideAll(SelectedLevel);
}

void DogSelectionManager::BackFromLevelScreen() {
    PlayEffect(&SoundManager::click);
    SetShown(levelSelectionCanvas, false);
    SetShown(menuCanvas, true);
}

void DogSelectionManager::GiveVideoReward() {
    // The coins are added before the label is redrawn, so the new balance shows in the same call.
    PrefsManager::AddCoins(kVideoRewardCoins);
    ShowSuccess(kRewardMessage);
    ShowBalance(coinText);
}

// Also run by the rewarded-user callback registered in OnEnable, which closes the panel without a
// press.
void DogSelectionManager::OffNoCash() { SetShown(NotCash, false); }

void DogSelectionManager::Offsuccess() { SetShown(successPannel, false); }

void DogSelectionManager::HandOver() {
    // The loading panel stays up for kHandOverSeconds, 10 seconds, before the scene load even
    // begins.
    SetShown(LOADING, true);
    Invoke(&DogSelectionManager::LoadGamePlay, kHandOverSeconds);
}

void DogSelectionManager::ShowSuccess(const char* message) {
    SceneObject* panel = successPannel.get();
    SetShown(panel, true);
    // The panel closes itself after 3 seconds through Offsuccess.
    Invoke(&DogSelectionManager::Offsuccess, kSuccessSeconds);
    if (ui::Text* label = panel ? panel->GetComponentInChildren<ui::Text>() : nullptr) label->text = message;
}

void DogSelectionManager::MachineSuccess() {
    ShowSuccess(kUnlockedMessage);
    SetShown(lockSprite, false);
    // Callers pay first, so this prints the balance after the purchase.
    ShowBalance(coinText);
}

// A vehicle bought can be played at once, so Play is shown too; a machine purchase leaves that
// button alone.
void DogSelectionManager::VehicleSuccess() {
    MachineSuccess();
    SetShown(Play, true);
}

void DogSelectionManager::ShowBalance(const Ref<ui::Text>& label) {
    SetLabel(label, std::to_string(PrefsManager::GetCoinsValue()));
}

} // namespace tf
