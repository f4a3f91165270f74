// The splash screen with its loading text and held activation, the wipe flag, the timed loaders and the
// layout conversions.
#include "frontend/AppController_Qor.h"
#include "frontend/LoadingScript.h"
#include "frontend/MenuSceneFixture.h"
#include "frontend/SceneSwitch_Qor.h"
#include "frontend/SplashManager.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf::test {
namespace {

class Splash : public MenuSceneFixture {
protected:
    // Runs frames until the menu scene is active, recording the splash's progress text before each change.
    std::vector<std::string> TextsUntilMenu(int maxFrames) {
        std::vector<std::string> texts;
        // The frame limit makes a load that never activates end in a failed expectation in the
        // caller instead of an endless loop.
        for (int i = 0; i < maxFrames && engine->activeSceneIndex() != kMenuSceneIndex; ++i) {
            Step();
            // Step itself can switch scenes, so the index is checked again before the label is
            // read. Without this the last entry could come from whatever scene replaced the
            // splash, and texts.back() would no longer be the splash's final text.
            if (engine->activeSceneIndex() != kSplashScene) break;
            const std::string text = TextOf("LoadingText");
            // A label that stays the same for several frames gives one entry, so the list holds
            // changes and not frames.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(Splash, WaitsThreeSecondsThenLoadsTheMenuShowingItsProgress) {
    engine->LoadScene(kSplashScene);
    StepSeconds(2.9f);
    EXPECT_EQ(engine->activeSceneIndex(), kSplashScene);
    EXPECT_EQ(TextOf("LoadingText"), "Loading 0%");
    const std::vector<std::string> texts = TextsUntilMenu(100);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    EXPECT_TRUE(Log::Contains("Pro :0"));
    // Looks each text up separately, so other percentages may appear in between without failing
    // the test.
    for (const char* seen : {"Loading 15%", "Loading 45%", "Loading 75%", "Loading 90%"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), seen), texts.end()) << seen;
    EXPECT_EQ(texts.back(), "Loading 90%") << "activation waits for 90%, then the menu replaces the splash";
    EXPECT_NE(engine->FindObjectOfType<SoundManager>(), nullptr) << "the sound player stays";
}

TEST_F(Splash, ProgressTextRoundsToWholePercent) {
    EXPECT_EQ(SplashManager::ProgressText(0.45f), "Loading 45%");
    // The float nearest to 0.89 lies just below it, so cutting off the exact product 88.99999...
    // would show 88; rounding gives 89.
    EXPECT_EQ(SplashManager::ProgressText(0.89f), "Loading 89%");
    EXPECT_EQ(SplashManager::ProgressText(0.9f), "Loading 90%");
    EXPECT_EQ(SplashManager::ProgressText(0.f), "Loading 0%");
}

TEST_F(Splash, TheWipeFlagStartsEveryLaunchFromTheDefaults) {
    PrefsManager::SetCoinsValue(900);
    PrefsManager::SetLevelLocking(12);
    PrefsManager::SetCurrentLevel(12);
    // Registered under the splash's own index, so the LoadScene call below builds this scene. The
    // flag is set only after AddComponent returns, so the wipe has to read it later than that.
    engine->scenes().Register(kSplashScene, "wiping splash", [](Engine& e) {
        e.CreateObject("SplashManager")->AddComponent<SplashManager>()->deletePrefs = true;
    });
    engine->LoadScene(kSplashScene);
    Step();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 1);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
}

TEST_F(Splash, TheLoadButtonSkipsTheWait) {
    engine->LoadScene(kSplashScene);
    Step();
    engine->FindObjectOfType<SplashManager>()->LoadButton();
    // The returned texts are not needed; the call just steps up to 20 frames, within which the
    // menu must be active.
    TextsUntilMenu(20);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
}

TEST_F(Splash, TimedLoadersHideTheirPanelAndSwitchToTheMenu) {
    SceneObject* panel = engine->CreateObject("Loading");
    panel->AddComponent<LoadingScript>()->time = 1.5f;
    engine->CreateObject("Switch")->AddComponent<SceneSwitch_Qor>()->time = 2;
    // Both timers run together: 1.4 s is before the panel's 1.5 s, 1.6 s is past it, and 2.1 s is
    // past the switch's 2 s.
    StepSeconds(1.4f);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(0.5f);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
}

TEST_F(Splash, LayoutConversionsScaleBetweenReferenceAndScreen) {
    EXPECT_FLOAT_EQ(AppController_Qor::getMWidth(640.f), 640.f);
    Screen::SetSize(1920, 1080);
    // The factor is 1.5 on both axes, from a 1280 x 720 reference: 640 * 1.5 = 960 and 360 * 1.5 =
    // 540. The getR calls divide by it again.
    EXPECT_FLOAT_EQ(AppController_Qor::getMWidth(640.f), 960.f);
    EXPECT_FLOAT_EQ(AppController_Qor::getMHeight(360.f), 540.f);
    EXPECT_FLOAT_EQ(AppController_Qor::getRWidth(960.f), 640.f);
    EXPECT_FLOAT_EQ(AppController_Qor::getRHeight(540.f), 360.f);

    SceneObject* a = engine->CreateObject("A");
    SceneObject* b = engine->CreateObject("B");
    auto* collider = b->AddComponent<BoxCollider>();
    // The bool is the new active state, so false hides the objects. The null entry must be
    // skipped.
    AppController_Qor::ButtonsOff({a, b, nullptr}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    AppController_Qor::ButtonsOff({a, b}, true);
    // A has no collider, so objects without one must be passed over.
    AppController_Qor::CollidersOff({a, b}, false);
    EXPECT_FALSE(collider->enabled());
    AppController_Qor::CollidersOff({b}, true);
    EXPECT_TRUE(collider->enabled());
}

} // namespace
} // namespace tf::test
