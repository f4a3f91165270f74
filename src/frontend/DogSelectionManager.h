#pragma once
// DogSelectionManager: the menu's tractor and machine choice with coin unlocks, the vehicle browser, the
// level pick, navigation between the menu's panels and the hand-over to the gameplay scene.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tf {

// Coin prices are not held here: each unlock button passes its price as the argument.
class DogSelectionManager : public Script {
public:
    // The running screen, published on its first frame (LevelDecider reaches it).
    static inline Ref<DogSelectionManager> instance;

    static constexpr float kHandOverSeconds = 10.f;
    static constexpr int kVideoRewardCoins = 500;

    int selectedDogValue = 0; // position of the vehicle browser, 0 or 1
    int ActiveDog = 1;        // vehicle entry shown by the browser; the one UnlockDog unlocks

    std::vector<Ref<SceneObject>> selectedDogArray; // vehicle models of the browser, by entry
    std::vector<Ref<SceneObject>> selectedDogPanel; // vehicle entry panels; child 0 is the lock overlay
    Ref<SceneObject> lockSprite;                    // lock mark of the browsed vehicle
    Ref<SceneObject> Play;                          // play button of the browsed vehicle
    Ref<SceneObject> unlockButton;                  // buy button of the browsed vehicle, shown while it is locked
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> backBtn;
    Ref<SceneObject> perviousObject;                // destroyed the first time the browser shows an entry
    Ref<SceneObject> ProTractorPurchase;            // children 0..2 while locked, child 3 once unlocked
    Ref<SceneObject> VehicleSelectionPanel;         // tractor choice
    Ref<SceneObject> MachineSelectionPanel;         // machine choice
    std::vector<Ref<SceneObject>> TractorForLevels; // tractor models of the machine panel, by vehicle index
    std::vector<Ref<SceneObject>> LevelsMachines;   // machine models, by level number - 1
    // Machine offers by level number - 1: children 0 and 1 while the pro machine is not owned, child 2 once it is.
    std::vector<Ref<SceneObject>> SelectedMachinePanel;
    Ref<SceneObject> menuCanvas;
    Ref<SceneObject> dogSelectionCanvas;
    Ref<SceneObject> levelSelectionCanvas;
    std::vector<Ref<SceneObject>> SelectedLevel; // highlight marks of the level buttons, by level number - 1
    Ref<SceneObject> StartButton;                // level list's start button, hidden until a level is picked
    Ref<SceneObject> LOADING;                    // loading panel of the hand-over
    Ref<SceneObject> NotCash;                    // not-enough-coins panel
    Ref<SceneObject> successPannel;              // its first text label carries the message
    Ref<ui::Text> coinText;                      // balance on the vehicle screen
    Ref<ui::Text> ls_cointext;                   // balance on the machine panel

    // Tractor choice: 0 standard, 1 pro.
    void Ps_PlayEvent(int selectedtractor);
    void UnlockProTractor(int TractorValue);
    void UnlockTractorMachine(int MachineValue);
    void SelectedProMachine();
    void SelectedSimpleMachine();
    // Loads the next scene in build order (the gameplay scene); called 10 seconds after a choice.
    void LoadGamePlay();

    // Vehicle browser.
    void OnNextPressed();
    void OnBackPressed();
    void ShowDog(int val);
    // Jumps the browser to entry val (0 or 1), as its colour button does.
    void ShowEntry(int val);
    void UnlockDog(int dogVal);
    void CheckPanel();
    void SelectDogPlay();

    // Level list and navigation.
    void SetLevelValue(int lValue);
    void BackToMainCanvas();
    void BackFromLevelScreen();

    void GiveVideoReward();
    void OffNoCash();
    void Offsuccess();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void HandOver();
    void ShowSuccess(const char* message);
    void MachineSuccess();
    void VehicleSuccess();
    // Saves the pro tractor as owned under both of its keys and shows it so on both screens.
    void MarkProTractorOwned();
    void ShowBalance(const Ref<ui::Text>& label);

    int rewardedUserId_ = 0;
};

} // namespace tf
