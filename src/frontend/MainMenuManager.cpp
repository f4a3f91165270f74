/*
 * Runs the main menu: Start publishes the instance and applies the saved settings, and the button
 * handlers then change and save them. Sound, quality and steering pass through PrefsManager, so
 * they return on the next Start. The flag isStart lets the same setters serve both the silent
 * first pass and real presses. The balance is read anew each frame, so code that adds coins need
 * not tell the menu.
 */
#include "frontend/MainMenuManager.h"

#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/ChildObjects.h"
#include "frontend/NumberText.h"
#include "mission/HudAdHooks.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"
#include "platform/ui/Toast.h"

namespace tf {
namespace {

void SetMarks(const Ref<SceneObject>& a, bool showA, const Ref<SceneObject>& b, bool showB, const Ref<SceneObject>& c,
              bool showC) {
    SetShown(a, showA);
    SetShown(b, showB);
    SetShown(c, showC);
}

// A missing holder or a holder without an audio source is skipped.
void EnableSource(SceneObject* holder, bool enabled) {
    if (AudioSource* source = holder ? holder->GetComponent<AudioSource>() : nullptr) source->SetEnabled(enabled);
}

} // namespace

void MainMenuManager::Start() {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // A banner left over from gameplay.
    HudAdHooks::DestroyBanner();
    instance = this;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(sound->menuSound);
    const float volume = PrefsManager::GetSound();
    AudioListener::SetVolume(volume);
    if (ui::Slider* slider = volume_value.get()) slider->SetValue(volume);
    // Undoes a time scale that an earlier scene may have left changed.
    Time::SetTimeScale(1.f);
    ShowBalance();
    // Must be set before the settings are applied below; SetControlls clears it again, so that
    // call has to come after the quality step.
    isStart = true;
    // Marks and applies the override directly instead of through SetGraphicQuality, which would
    // save it. With 3 asked for and 6 saved, this run uses 3 and the saved 6 remains.
    if (qualityForRun >= 0) {
        ShowQualityMarks(qualityForRun);
        QualitySettings::SetQualityLevel(qualityForRun);
    } else {
        SetGraphicQuality(PrefsManager::GetGameQuality());
    }
    SetControlls(PrefsManager::GetControlls());
    ShowPrivacyDialog();
}

void MainMenuManager::Update() { ShowBalance(); }

void MainMenuManager::SetGraphicQuality(int value) {
    // A real press ends the override, so the next menu Start uses the quality saved here.
    if (!isStart) qualityForRun = -1;
    ShowQualityMarks(value);
    PrefsManager::SetGameQuality(value);
    QualitySettings::SetQualityLevel(value);
    if (!isStart) Click();
}

// Levels other than 1, 3 and 6 leave the marks as they were.
void MainMenuManager::ShowQualityMarks(int value) {
    switch (value) {
    case 1: SetMarks(lMark, true, MMark, false, HMark, false); break;
    case 3: SetMarks(lMark, false, MMark, true, HMark, false); break;
    case 6: SetMarks(lMark, false, MMark, false, HMark, true); break;
    default: break;
    }
}

void MainMenuManager::SetControlls(int value) {
    if (!isStart) Click();
    switch (value) {
    case 0: SetMarks(arrow, true, stering, false, tild, false); break;
    case 1: SetMarks(arrow, false, stering, false, tild, true); break;
    case 2: SetMarks(arrow, false, stering, true, tild, false); break;
    default: break;
    }
    // Ends the silent first pass: from here on, both setters treat a call as a press and play the
    // click. An unknown scheme changes no marks but is still saved.
    isStart = false;
    PrefsManager::SetControlls(value);
}

void MainMenuManager::SettingVolume() {
    ui::Slider* slider = volume_value.get();
    if (!slider) return;
    // Applied and saved on each call, so the level is heard at once and kept for the next Start.
    AudioListener::SetVolume(slider->value());
    PrefsManager::SetSound(slider->value());
    Log::Info("Audio listener Volume " + NumberText(AudioListener::volume()));
}

// Silences the menu by disabling the sound player's sources, not through the listener volume. The
// saved 0 is what the next Start reads.
void MainMenuManager::MuteEvent() {
    SetSoundSources(false);
    SetShown(soundOn, true);
    SetShown(soundOff, false);
    PrefsManager::SetSound(0.f);
}

void MainMenuManager::UnMuteEvent() {
    // The sources come on before Click, which would otherwise ask for a sound while they are still
    // off.
    SetSoundSources(true);
    SetShown(soundOn, false);
    SetShown(soundOff, true);
    Click();
    PrefsManager::SetSound(1.f);
}

void MainMenuManager::ShowPrivacyDialog() {
    const int accepted = PrefsManager::GetPrivacyPolicy();
    Log::Info("Privacy Policy is " + std::to_string(accepted));
    // Only a stored 0 opens the dialog; AcceptPolicy stores 1, so later starts skip it.
    if (accepted == 0) SetShown(PrivacyDialog, true);
}

void MainMenuManager::AcceptPolicy() {
    PrefsManager::SetPrivacyPolicy(1);
    SetShown(PrivacyDialog, false);
}

void MainMenuManager::OpenLink(const std::string& url, const std::string& page) {
    // OpenURL runs first and its result picks the message, which stays for 3 seconds.
    ui::Toast::Show(Application::OpenURL(url) ? "Opening " + page + " in your browser"
                                              : "Could not open " + page + " here",
                    3.f);
}

void MainMenuManager::ShowPolicy() { OpenLink(privacyPolicyUrl, "the privacy policy"); }

void MainMenuManager::RateUsButtonEvent() {
    Click();
    // The market scheme opens the store app at the page of this application's own identifier.
    OpenLink("market://details?id=" + Application::identifier(), "the store page");
}

void MainMenuManager::MoreGamesEvent() {
    Click();
    OpenLink(developerPageUrl, "the maker's page");
}

void MainMenuManager::QuitBtnEvent() {
    SetShown(ExitDialog, true);
    Click();
}

void MainMenuManager::Yes() { Application::Quit(); }

void MainMenuManager::No() {
    SetShown(ExitDialog, false);
    Click();
}

void MainMenuManager::ShowConformSettingsPanel() {
    SetShown(settingPannel, true);
    Click();
    Log::Info("Show Setting");
}

void MainMenuManager::BackfromSettingPannel() {
    SetShown(settingPannel, false);
    Click();
}

void MainMenuManager::ShowModeSelection() {
    SetShown(Modes, true);
    Click();
}

void MainMenuManager::CloseAds(Ref<SceneObject> target) {
    SetShown(target, false);
    Click();
}

void MainMenuManager::RewardedToUser() {
    SceneObject* panel = rewarded.get();
    if (SceneObject* label = ChildOf(panel, 0))
        if (auto* text = label->GetComponent<ui::Text>()) text->text = "You are rewarded 50 Coins.";
    SetShown(panel, true);
    // The amount is also written out in the message text above, so both must change together. The
    // coins are added at once; only hiding the message waits 2 seconds.
    PrefsManager::AddCoins(kRewardCoins);
    Invoke(&MainMenuManager::offitagain, kRewardSeconds);
}

void MainMenuManager::offitagain() { SetShown(rewarded, false); }

void MainMenuManager::ClickSound() { Click(); }

void MainMenuManager::ButtonSound() { Click(); }

void MainMenuManager::Click() { PlayEffect(&SoundManager::click); }

// Finds the player by tag and switches the source on it and the one on its child 0. Without a
// tagged player nothing happens.
void MainMenuManager::SetSoundSources(bool enabled) {
    SceneObject* player = engine().FindWithTag("SoundManager");
    if (!player) return;
    EnableSource(player, enabled);
    EnableSource(ChildOf(player, 0), enabled);
}

void MainMenuManager::ShowBalance() { SetLabel(CoinText, std::to_string(PrefsManager::GetCoinsValue())); }

} // namespace tf
