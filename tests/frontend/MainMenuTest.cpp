// The main menu on the game's menu scene: settings applied on the first frame, their buttons, mute across a
// restart, the privacy dialog, the links, the 50-coin reward and the first-time objects.
#include "frontend/MainMenuManager.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"

namespace tf::test {
namespace {

// Presses the main menu's buttons and checks each effect where it lands: in the saved preference,
// in the engine setting it drives, and in the mark, panel or message the player sees. Opening the
// menu applies the saved settings, so values meant to affect startup are saved before OpenMenu.
// The restart test launches the engine twice on one store directory, so what it finds the second
// time was read back from disk. Rewards are triggered by calling the menu directly, and time is
// stepped to see their message go.
class MainMenu : public MenuSceneFixture {
protected:
    ui::Slider* Volume() { return Named("VolumeSlider")->GetComponent<ui::Slider>(); }
    // Finds the mark by its name and not by its position, so the button passed in must have a
    // child called Mark.
    bool MarkShown(const char* button) { return Named(button)->transform().Find("Mark")->gameObject()->activeSelf(); }
};

TEST_F(MainMenu, FreshInstallAppliesDefaultsSilently) {
    Time::SetTimeScale(0.f); // left paused by gameplay
    OpenMenu();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    EXPECT_TRUE(MarkShown("HighQualityButton"));
    EXPECT_FALSE(MarkShown("LowQualityButton"));
    EXPECT_FALSE(MarkShown("MediumQualityButton"));
    EXPECT_TRUE(MarkShown("ArrowControlButton"));
    EXPECT_FALSE(MarkShown("TiltControlButton"));
    EXPECT_FALSE(MarkShown("SteeringControlButton"));
    EXPECT_FLOAT_EQ(Volume()->value(), 1.f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(Shown("PrivacyDialog"));
    EXPECT_TRUE(Log::Contains("Privacy Policy is 0"));
    // Startup applies quality, controls and volume without the click sound that the buttons make.
    EXPECT_EQ(Clicks(), 0);
    // The test set 0 above, so opening the menu must have put the scale back to 1.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(sound->GetComponent<AudioSource>()->clip->name(), "menuSound");
    EXPECT_FALSE(MainMenuManager::instance->isStart);
}

TEST_F(MainMenu, SettingButtonsSaveApplyAndClick) {
    OpenMenu();
    // A fresh store opens the privacy dialog, so it is accepted before the other buttons are used.
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    ASSERT_TRUE(Press("SettingsButton"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_TRUE(Log::Contains("Show Setting"));
    // Taken after the settings are open, so the two presses below account for exactly two clicks.
    const int before = Clicks();

    ASSERT_TRUE(Press("LowQualityButton"));
    EXPECT_EQ(PrefsManager::GetGameQuality(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(MarkShown("LowQualityButton"));
    EXPECT_FALSE(MarkShown("HighQualityButton"));
    ASSERT_TRUE(Press("SteeringControlButton"));
    EXPECT_EQ(PrefsManager::GetControlls(), 2);
    EXPECT_TRUE(MarkShown("SteeringControlButton"));
    EXPECT_FALSE(MarkShown("ArrowControlButton"));
    EXPECT_EQ(Clicks(), before + 2);

    // A level the menu has no mark for is still saved and applied; the marks stay.
    MainMenuManager::instance->SetGraphicQuality(4);
    EXPECT_EQ(PrefsManager::GetGameQuality(), 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_TRUE(MarkShown("LowQualityButton"));

    // Setting the slider runs its change handler, which saves the value and passes it to the
    // listener in one go.
    Volume()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_TRUE(Log::Contains("Audio listener Volume 0.25"));

    ASSERT_TRUE(Press("SettingsBackButton"));
    EXPECT_FALSE(Shown("SettingsPanel"));
}

TEST_F(MainMenu, MuteSurvivesARestartAsSilenceWithTheMusicSourceOn) {
    // Declared first so that the directory lasts through both launches; the second one needs the
    // files of the first.
    TempDir dir;
    Relaunch(EngineConfig{dir.Path()});
    OpenMenu();
    Press("AcceptPolicyButton");
    Press("SettingsButton");
    const int before = Clicks();
    ASSERT_TRUE(Press("MuteButton"));
    // While the game runs, muting switches off both audio sources and saves volume 0, but leaves
    // the listener at its level.
    EXPECT_FALSE(sound->GetComponent<AudioSource>()->enabled());
    EXPECT_FALSE(sound->resource->GetComponent<AudioSource>()->enabled());
    EXPECT_TRUE(Shown("UnMuteButton"));
    EXPECT_FALSE(Shown("MuteButton"));
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 0.f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f) << "mute leaves the listener alone while the game runs";
    EXPECT_EQ(Clicks(), before) << "no click while muting";

    // After a restart the silence comes about differently: the saved 0 goes to the listener and
    // the slider, while the music source starts enabled.
    Relaunch(EngineConfig{dir.Path()});
    OpenMenu();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FLOAT_EQ(Volume()->value(), 0.f);
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->enabled());
    EXPECT_FALSE(Shown("PrivacyDialog")) << "the accepted policy was saved";

    Press("SettingsButton");
    // The restarted menu offers mute again, so it has to be pressed once before the unmute button
    // appears.
    ASSERT_TRUE(Press("MuteButton"));
    ASSERT_TRUE(Press("UnMuteButton"));
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->enabled());
    EXPECT_TRUE(sound->resource->GetComponent<AudioSource>()->enabled());
    // Unmuting saves full volume, not the level from before the mute.
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 1.f);
    EXPECT_TRUE(Shown("MuteButton"));
}

TEST_F(MainMenu, LinksOpenTheStoreAndTheConfiguredPages) {
    OpenMenu();
    Press("AcceptPolicyButton");
    ASSERT_TRUE(Press("RateUsButton"));
    ASSERT_TRUE(Press("MoreAppsBtn"));
    ASSERT_TRUE(Press("AllGamesButton"));
    ASSERT_TRUE(Press("PrivacyPolicyButton"));
    // Four presses leave three pages, in the order pressed: the two buttons in the middle add one
    // between them.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" + Application::identifier());
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/dev?id=TractorFarmGames");
    EXPECT_EQ(opened[2], "https://tractorfarm.example/privacy-policy");
    // Each press says on screen what it opened, since the browser may come up behind the game or not at all.
    ASSERT_TRUE(ui::Toast::Of(*engine).current());
    EXPECT_EQ(ui::Toast::Of(*engine).current()->text, "Opening the privacy policy in your browser");

    // The address is read at the press, so changing the field on the live component is enough. A
    // file address is not opened: the count stays at 3 and the player gets a message instead.
    engine->FindObjectsOfType<MainMenuManager>(true).at(0)->privacyPolicyUrl = "file:///etc/passwd";
    ASSERT_TRUE(Press("PrivacyPolicyButton"));
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(ui::Toast::Of(*engine).current()->text, "Could not open the privacy policy here");
}

TEST_F(MainMenu, QuitAsksFirstAndNoKeepsPlaying) {
    OpenMenu();
    Press("AcceptPolicyButton");
    ASSERT_TRUE(Press("QuitButton"));
    EXPECT_TRUE(Shown("ExitDialog"));
    ASSERT_TRUE(Press("QuitNoButton"));
    EXPECT_FALSE(Shown("ExitDialog"));
    // Checked before Yes is pressed, because that press sets the request this line expects to be
    // absent.
    EXPECT_FALSE(Application::quitRequested());
    Press("QuitButton");
    ASSERT_TRUE(Press("QuitYesButton"));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(MainMenu, TwoRewardsWithinTwoSecondsPayTwiceAndEachHidesTheMessage) {
    OpenMenu();
    MainMenuManager* menu = MainMenuManager::instance.get();
    // Pays 50 coins, shows the message and schedules its own hide 2 s later. A new reward does not
    // cancel a hide that is already waiting.
    menu->RewardedToUser();
    EXPECT_TRUE(Shown("RewardedMessage"));
    EXPECT_EQ(Named("RewardedMessage")->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()->text,
              "You are rewarded 50 Coins.");
    StepSeconds(1.f);
    menu->RewardedToUser();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    // Now at 2.1 s: the hide of the first reward has come, although the second reward was given
    // only 1.1 s ago.
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown("RewardedMessage")) << "hidden 2 s after the first reward";
    menu->RewardedToUser();
    EXPECT_TRUE(Shown("RewardedMessage"));
    // Now at 3.1 s: the second reward's hide, due at 3 s, closes the message that the third reward
    // opened at 2.1 s.
    StepSeconds(1.f);
    EXPECT_FALSE(Shown("RewardedMessage")) << "the second reward's hide still comes, 2 s after it";
    EXPECT_EQ(TextOf("CoinText"), "150");
}

TEST_F(MainMenu, FirstTimeObjectsGoOnceThePlayerCameHomeFromALevel) {
    OpenMenu();
    EXPECT_TRUE(Shown("FirstTimeStartButton"));
    EXPECT_TRUE(Shown("FirstTimeTip"));
    // Saved between two openings, because the menu decides about the first-time objects when it
    // opens.
    PrefsManager::SetOnceTime(1);
    OpenMenu();
    EXPECT_FALSE(Shown("FirstTimeStartButton"));
    EXPECT_FALSE(Shown("FirstTimeTip"));
}

TEST_F(MainMenu, KeyBindingsButtonOpensTheControlsScreenOverTheSettings) {
    OpenMenu();
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    ASSERT_TRUE(Press("SettingsButton"));
    EXPECT_FALSE(Shown("ControlsScreen"));
    ASSERT_TRUE(Press("KeyBindingsButton"));
    Step();
    EXPECT_TRUE(Shown("ControlsScreen"));
    ASSERT_TRUE(Press("ControlsBackButton"));
    Step();
    EXPECT_FALSE(Shown("ControlsScreen"));
    // The controls screen lies over the settings, so going back must leave them open.
    EXPECT_TRUE(Shown("SettingsPanel"));
}

TEST_F(MainMenu, TheVibrationRowSwitchesThePadsRumbleOffAndOnAndSavesIt) {
    OpenMenu();
    ASSERT_TRUE(Press("SettingsButton"));
    Step();
    EXPECT_TRUE(MarkShown("VibrationButton")) << "on until the player says otherwise";
    const int clicks = Clicks();
    ASSERT_TRUE(Press("VibrationButton"));
    EXPECT_FALSE(MarkShown("VibrationButton"));
    // The fallback is the opposite of the expected value, here and in the later check for 1, so a
    // key that was never saved fails.
    EXPECT_EQ(engine->store().GetInt(Device::kVibrationKey, 1), 0);
    EXPECT_EQ(Clicks(), clicks + 1);
    int rumbles = 0;
    // Stands in for the pad's motor: it counts each call and reports success. With vibration off,
    // Vibrate must not reach it at all.
    Device::SetMotor(*engine, [&] { return ++rumbles > 0; });
    Device::Vibrate();
    EXPECT_EQ(rumbles, 0);
    ASSERT_TRUE(Press("VibrationButton"));
    EXPECT_TRUE(MarkShown("VibrationButton"));
    EXPECT_EQ(engine->store().GetInt(Device::kVibrationKey, 0), 1);
    Device::Vibrate();
    EXPECT_EQ(rumbles, 1);
}

} // namespace
} // namespace tf::test
