#pragma once
// MainMenuManager: the main menu: music, coin balance, volume, mute, graphics quality and steering settings,
// the privacy dialog, the rate and more-games links, quitting, the mode choice and the 50-coin reward.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace tf {

class MainMenuManager : public Script {
public:
    // The running menu, published on its first frame.
    static inline Ref<MainMenuManager> instance;

    // Quality level asked for on the command line: it wins over the saved one for this run and is not saved;
    // -1 when none was asked for. A quality button pressed in the settings replaces it.
    static inline int qualityForRun = -1;

    static constexpr int kRewardCoins = 50;
    static constexpr float kRewardSeconds = 2.f;

    // True while the saved settings are applied on the first frame; no click sounds then.
    bool isStart = false;
    Ref<ui::Text> CoinText;
    Ref<ui::Slider> volume_value;          // master volume 0..1
    Ref<SceneObject> soundOn;              // unmute button, shown while muted
    Ref<SceneObject> soundOff;             // mute button, shown while sound is on
    Ref<SceneObject> lMark, MMark, HMark;  // marks of the low, medium and high quality buttons
    Ref<SceneObject> arrow, stering, tild; // marks of the arrow, steering-wheel and tilt buttons
    Ref<SceneObject> settingPannel;
    Ref<SceneObject> ExitDialog;
    Ref<SceneObject> PrivacyDialog;
    Ref<SceneObject> Modes;       // the mode choice panel
    Ref<SceneObject> rewarded;    // reward message; its child 0 carries the text
    std::string privacyPolicyUrl; // opened by ShowPolicy
    std::string developerPageUrl; // the maker's page in the store, opened by MoreGamesEvent

    // Quality level: 1 low, 3 medium, 6 high; other levels are saved and applied without marks.
    void SetGraphicQuality(int value);
    // Steering scheme: 0 arrow buttons, 1 tilt, 2 steering wheel.
    void SetControlls(int value);
    // The volume slider moved.
    void SettingVolume();
    void MuteEvent();
    void UnMuteEvent();
    void ShowPrivacyDialog();
    void AcceptPolicy();
    void ShowPolicy();
    void RateUsButtonEvent();
    void MoreGamesEvent();
    void QuitBtnEvent();
    void Yes();
    void No();
    void ShowConformSettingsPanel();
    void BackfromSettingPannel();
    void ShowModeSelection();
    void CloseAds(Ref<SceneObject> target);
    void RewardedToUser();
    void offitagain();
    void ClickSound();
    void ButtonSound();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowQualityMarks(int value);
    void Click();
    void SetSoundSources(bool enabled);
    void ShowBalance();
    // Opens url in the browser and says so on screen (or that it could not), so a press never looks dead.
    static void OpenLink(const std::string& url, const std::string& page);
};

} // namespace tf
