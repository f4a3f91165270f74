#pragma once
// LevelSelecionHandler: the menu's choice of how to play: free drive (plain or with coins) or one of the
// three crop modes with its level list, and the crop modes' locks.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tf {

class LevelSelecionHandler : public Script {
public:
    static constexpr float kHandOverSeconds = 10.f;
    // Highest unlocked level above which each lock opens.
    static constexpr int kCoinModeAbove = 3;
    static constexpr int kCornAbove = 10;
    static constexpr int kCottonAbove = 20;

    Ref<SceneObject> Modes;               // the mode choice panel
    std::vector<Ref<SceneObject>> Levels; // level list of each crop mode, by crop mode index
    Ref<SceneObject> CornMode;            // crop mode 1 button; child 0 is its lock overlay
    Ref<SceneObject> CottonMode;          // crop mode 2 button; child 0 is its lock overlay
    Ref<SceneObject> errorOnMode;         // shown while the coin variant of free drive is locked
    Ref<SceneObject> loading;             // loading panel of the free-drive hand-over
    Ref<ui::Text> coinsValue;             // coin balance

    void FreeMode(bool iscoin);
    // Click, then ModeSelected.
    void ChallangeMode(int modselect);
    void ModeSelected(int modselect);
    // Loads the next scene in build order (the gameplay scene); called 10 seconds after FreeMode.
    void LoadScene();
    void UnlockModes();
    // Back from the tractor or machine choice: the saved crop's list again, with its pick, not the mode choice.
    void ReturnToLevelList();
    // Back from a level list: the mode choice it was opened from.
    void BackToModes();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowOnlyList(int cropMode);
};

} // namespace tf
