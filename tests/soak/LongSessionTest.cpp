// A long session in one process, headless at the fixed step: the game's own services and scenes, the splash,
// then all thirty levels played three times over. Each level is reached from the menu as a player reaches it
// (crop, level, tractor and machine, the hand-over), played by the autopilot to its complete panel, and left
// through the panel's Next button (Home after the last level) back to the menu. The heap in use must not grow from
// round to round.
#include "app/GameServices.h"
#include "autopilot/Autopilot.h"
#include "autopilot/MissionView.h"
#include "common/Sanitizers.h"
#include "content/GameStatics.h"
#include "content/HudPrefabs.h"
#include "content/LevelTable.h"
#include "core/PrefsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/NetModule.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/RecordingGuiModule.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#if TF_TEST_ASAN
// The sanitizer runtime's count of live heap bytes (GCC ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tf::test {
namespace {

constexpr float kStep = 0.02f;
constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;
constexpr int kRounds = 3;
// Game seconds the menu may take to hand a level over (the hand-over itself is ten).
constexpr float kMenuSeconds = 30.f;
// Game seconds a level may run past its allowance before the session counts it as stuck.
constexpr float kGraceSeconds = 30.f;
constexpr std::array<const char*, 3> kCropButtons{"WheatButton", "CornButton", "CottonButton"};

// Bytes the program holds on the heap. The sanitizer build has its own allocator, which glibc's figures do
// not see; resident memory is not used, as freed pages stay mapped at the allocator's discretion.
std::size_t HeapInUse() {
#if TF_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class LongSession : public ::testing::Test {
protected:
    LongSession() {
        Log::SetEcho(false);
        content::ResetGameStatics();
        // What the game's headless autopilot run sets up, with its progress saved in a data folder.
        engine = std::make_unique<Engine>(EngineConfig{dataDir.Path(), true});
        app::AddGameServices(*engine);
        engine->AddModule<AudioSystem>();
        engine->AddModule<RecordingGuiModule>(*engine);
        NetModule& net = NetModule::Of(*engine);
        net.reachable = false;
        net.openUrlHook = [this](const std::string& url) { opened.push_back(url); };
    }
    ~LongSession() override {
        engine.reset();
        content::ResetGameStatics();
    }

    bool RunUntilScene(int index, float seconds) {
        for (int frame = 0; frame * kStep < seconds && engine->activeSceneIndex() != index; ++frame)
            engine->Frame(kStep);
        return engine->activeSceneIndex() == index;
    }

    // The shown, interactable button with this name.
    bool Offered(const std::string& name) const {
        for (ui::Button* b : engine->FindObjectsOfType<ui::Button>())
            if (b->gameObject()->name == name && b->interactable) return true;
        return false;
    }

    // What a player presses next in the menu to start this level; empty while nothing is to be pressed (the
    // loading panel covers the menu during the hand-over).
    std::string NextMenuPress(int level) const {
        if (engine->Find("LoadingPanel")) return {};
        const std::string levelButton = "Level" + std::to_string(level) + "Button";
        if (Offered("AcceptPolicyButton")) return "AcceptPolicyButton";
        if (Offered("SimpleMachineButton")) return "SimpleMachineButton";
        if (Offered("StandardTractorButton")) return "StandardTractorButton";
        if (Offered("LevelStartButton") && PrefsManager::GetCurrentLevel() == level) return "LevelStartButton";
        if (Offered(levelButton)) return levelButton;
        const char* crop = kCropButtons[static_cast<std::size_t>((level - 1) / 10)];
        if (Offered(crop)) return crop;
        // Another crop's level list: back to the mode choice (or the main menu, then Play).
        if (Offered("LevelsBackButton")) return "LevelsBackButton";
        if (Offered("PlayButton")) return "PlayButton";
        return {};
    }

    // From the menu into the level's gameplay scene, one press a frame.
    void EnterLevel(int level) {
        for (int frame = 0; frame * kStep < kMenuSeconds; ++frame) {
            if (engine->activeSceneIndex() == kGameplayScene) return;
            const std::string press = NextMenuPress(level);
            if (!press.empty()) {
                ASSERT_TRUE(ui::PressButton(*engine, press)) << press;
            }
            engine->Frame(kStep);
        }
        ASSERT_EQ(engine->activeSceneIndex(), kGameplayScene) << "the menu did not hand level " << level << " over";
    }

    // The autopilot plays the level to its complete panel, which leads back to the menu.
    void PlayAndLeave(int level) {
        ASSERT_EQ(PrefsManager::GetCurrentLevel(), level);
        auto* pilot = engine->CreateObject("Autopilot")->AddComponent<Autopilot>();
        pilot->continueButton = content::HudButtons::kContinue;
        pilot->rateLaterButton = content::HudButtons::kRateLater;
        pilot->flyButton = content::HudButtons::kFly;
        const float allowed = static_cast<float>(content::LevelEntryOf(level).timeAllowed) + kGraceSeconds;
        MissionView view(*engine);
        for (int frame = 0; frame * kStep < allowed && view.Outcome() == RunOutcome::Running; ++frame)
            engine->Frame(kStep);
        ASSERT_EQ(view.Outcome(), RunOutcome::Complete) << "level " << level << ": " << view.FailStatement();
        // The last level has no Next: its panel's Home button leads back instead.
        const std::string leave = level < content::kLevelCount ? content::HudButtons::kNext : "CompleteHomeButton";
        for (int frame = 0; frame * kStep < kMenuSeconds && !Offered(leave); ++frame) engine->Frame(kStep);
        ASSERT_TRUE(ui::PressButton(*engine, leave)) << "level " << level;
        ASSERT_TRUE(RunUntilScene(kMenuScene, kMenuSeconds)) << "level " << level;
    }

    // The heap back in the menu after a round, with its first frames run. The log's capture buffer (kept for
    // tests, bounded) is emptied first so that only the game's own state is measured.
    std::size_t SettledHeap() {
        engine->RunFrames(10, kStep);
        Log::Clear();
        return HeapInUse();
    }

    TempDir dataDir;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> opened;
};

TEST_F(LongSession, PlaysEveryLevelThreeTimesThroughTheMenuWithoutTheHeapGrowing) {
    engine->LoadScene(0);
    ASSERT_TRUE(RunUntilScene(kMenuScene, kMenuSeconds));
    std::vector<std::size_t> heap;
    for (int round = 0; round < kRounds; ++round) {
        for (int level = 1; level <= content::kLevelCount; ++level) {
            SCOPED_TRACE("round " + std::to_string(round + 1) + ", level " + std::to_string(level));
            EnterLevel(level);
            PlayAndLeave(level);
            if (HasFatalFailure()) return;
        }
        heap.push_back(SettledHeap());
    }
    EXPECT_EQ(PrefsManager::GetLevelLocking(), content::kLevelCount + 1);
    EXPECT_TRUE(opened.empty()) << "an offline session opens no address";
    const double first = static_cast<double>(heap.front());
    const double last = static_cast<double>(heap.back());
    for (std::size_t round = 0; round < heap.size(); ++round)
        RecordProperty("heap_after_round_" + std::to_string(round + 1), std::to_string(heap[round]));
    EXPECT_LE(last, first * 1.05) << "heap after round 1: " << heap.front() << " bytes, after round 3: " << heap.back();
}

} // namespace
} // namespace tf::test
