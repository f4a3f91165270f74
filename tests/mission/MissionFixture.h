/*
 * Builds a playable scene in code and lets tests drive it through its buttons and its audio
 * record. The constructor makes the sound player and registers two scene builders, which run only
 * when their scene is loaded. StartGameplay saves the level and mode, loads the gameplay scene and
 * steps one frame; BuildGameplay then fills g with pointers to everything it made. A test normally
 * calls StartGameplay, then Continue, then acts on g. Each load replaces g, so pointers copied
 * from it earlier must not be used after a reload.
 */
#pragma once
// A small gameplay scene for the mission scripts: a HUD with its panels and buttons, a level manager and a
// guide with an entry for each of the 30 levels, a sound player kept across loads, and a menu scene to go
// back to. Scenes load through the engine's registry, so navigation and replays run as in the game.
#include "common/EngineFixture.h"
#include "core/PrefsManager.h"
#include "core/SoundManager.h"
#include "mission/HudAdHooks.h"
#include "mission/LevelCompleteScript.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/MoneyCounterAdd.h"
#include "mission/UIManagerObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace tf::test {

// The ids under which the constructor registers the two scene builders; loading goes by these
// numbers.
constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;
constexpr int kLevels = 30;

// Coins of a level in the fixture: reward 100 + 10 per level index, 50 extra.
constexpr int RewardOf(int level) { return 100 + 10 * (level - 1); }
// Paid on top of RewardOf, so level 1 is worth 100 + 50 = 150 coins and level 2 is worth 160.
constexpr int kExtraCoins = 50;

// What the gameplay builder made, refreshed on every load of the scene.
struct GameplayScene {
    // These pointers do not own anything. They are null until the gameplay scene has been built
    // for the first time.
    UIManagerObject* hud = nullptr;
    LevelManger* levels = nullptr;
    LevelWiseTractors* guide = nullptr;
    LevelCompleteScript* complete = nullptr;
    MoneyCounterAdd* counter = nullptr;
    SceneObject *objectivePanel = nullptr, *driveControls = nullptr, *pauseMenu = nullptr, *levelFailMenu = nullptr,
                *timeUpDialog = nullptr, *levelCompleteMenu = nullptr, *loading = nullptr, *skipButton = nullptr,
                *workBar = nullptr, *nextButton = nullptr, *stars = nullptr, *allButtons = nullptr,
                *coinCounter = nullptr, *allCoins = nullptr;
    ui::Text *objectiveText = nullptr, *failStatement = nullptr, *failReason = nullptr, *percentage = nullptr,
             *rewardText = nullptr, *freeCoinText = nullptr, *allCoinText = nullptr, *countedReward = nullptr,
             *countedBalance = nullptr;
    ui::Image *workingFiller = nullptr, *fadeInOut = nullptr;
    // Lists count from 0 and levels from 1, so the root of level 5 is levelRoots[4]. The players
    // and harvesters hold two entries each.
    std::vector<SceneObject*> levelRoots, players, harvesters;
};

class MissionFixture : public EngineFixture {
protected:
    MissionFixture() {
        BuildSoundPlayer();
        // The hooks only count calls, so tests can check when a banner is asked for or removed
        // without any ad service.
        HudAdHooks::requestBanner = [this] { ++bannerRequests; };
        HudAdHooks::destroyBanner = [this] { ++bannerRemovals; };
        engine->scenes().Register(kMenuScene, "menu", [](Engine& e) { e.CreateObject("MenuRoot"); });
        // The builder captures the fixture, so a replay that loads this scene again refreshes the
        // same g that the test reads.
        engine->scenes().Register(kGameplayScene, "gameplay", [this](Engine& e) { BuildGameplay(e); });
    }

    // Loads the gameplay scene for a saved level and mode and runs its first frame.
    void StartGameplay(int level, const std::string& mode = "challange") {
        // Level and mode are saved before the load, so scripts that read them while the scene
        // starts up see the new values.
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetGameMode(mode);
        engine->LoadScene(kGameplayScene);
        Step();
    }
    // Presses the statement panel's continue button: game time runs again.
    void Continue() { ASSERT_TRUE(ui::PressButton(*engine, "ContinueButton")); }

    NullAudioBackend& recorder() {
        // The cast is to a reference, so it throws std::bad_cast if the engine runs with another
        // audio backend.
        return dynamic_cast<NullAudioBackend&>(engine->GetModule<AudioSystem>()->backend());
    }
    // Clips started on the sound player's effects channel, in order.
    std::vector<std::string> Effects() { return ClipsOn(*sound->resource->GetComponent<AudioSource>()); }
    // Music plays on the sound player's own source and effects on its child's, which is how the
    // two lists stay apart.
    std::vector<std::string> Music() { return ClipsOn(*sound->GetComponent<AudioSource>()); }
    // Goes through the whole play record and keeps the entries whose source id matches. The result
    // is everything started on that source so far, not just what is new since the last call.
    std::vector<std::string> ClipsOn(const AudioSource& source) {
        std::vector<std::string> out;
        for (const AudioPlayRecord& r : recorder().played())
            if (r.source == source.GetInstanceID()) out.push_back(r.clip);
        return out;
    }

    static ui::Text* Label(SceneObject* parent, const char* name) {
        return parent->CreateChild(name)->AddComponent<ui::Text>();
    }
    // The image is stretched over the parent, and every panel gets one, so callers may fetch
    // ui::Image from the result without a check, as the fade panel does.
    static SceneObject* Panel(SceneObject* parent, const char* name, bool active) {
        SceneObject* o = parent->CreateChild(name);
        o->AddComponent<ui::Image>()->Stretch();
        o->SetActive(active);
        return o;
    }
    template <class T>
    static void BindButton(SceneObject* parent, const char* name, T* target, void (T::*op)()) {
        // The button is found by this name when a test presses it, so a renamed button breaks
        // those presses. The handler must be a member function without arguments, and the target
        // has to live as long as the button.
        parent->CreateChild(name)->AddComponent<ui::Button>()->onClick.AddListener(target, op);
    }

    SoundManager* sound = nullptr;
    GameplayScene g;
    int bannerRequests = 0;
    int bannerRemovals = 0;

private:
    void BuildSoundPlayer() {
        // Activation is held back until this guard leaves scope at the end of the function, so
        // SoundManager starts with its resource and clips already set.
        auto batch = engine->BatchActivation();
        SceneObject* object = engine->CreateObject("SoundManager");
        // Only the music source loops; the effects source below plays each clip once.
        object->AddComponent<AudioSource>()->loop = true;
        SceneObject* effects = object->CreateChild("Resource");
        effects->AddComponent<AudioSource>();
        sound = object->AddComponent<SoundManager>();
        // Effects() reads its source through this field, so it must point to the child that
        // carries the AudioSource.
        sound->resource = effects;
        sound->BgSound = MakeClip("BgSound", 30.f);
        sound->click = MakeClip("click", 0.2f);
        sound->LevelComplete = MakeClip("LevelComplete", 2.f);
        sound->levelFail = MakeClip("levelFail", 2.f);
        sound->stageChime = MakeClip("stageChime", 0.9f);
    }

protected:
    // Builds the gameplay scene's objects into g (scene builders of single tests call it too).
    void BuildGameplay(Engine& e) {
        // Starting from an empty struct matters for the vectors: they are filled with push_back,
        // so a second load would otherwise leave 60 level roots, the first 30 belonging to the old
        // scene.
        g = GameplayScene{};
        SceneObject* canvas = e.CreateObject("HudCanvas");
        canvas->AddComponent<ui::Canvas>();
        // The HUD comes first, so its silencing of the music runs before the level manager starts the music.
        UIManagerObject* hud = e.CreateObject("UIManager")->AddComponent<UIManagerObject>();
        g.hud = hud;

        // Panels that the game opens later start hidden; the drive controls and the skip button
        // start shown.
        g.objectivePanel = Panel(canvas, "ObjectivePanel", false);
        g.objectiveText = Label(g.objectivePanel, "ObjectiveText");
        BindButton(g.objectivePanel, "ContinueButton", hud, &UIManagerObject::DisableObjectivePanel);

        g.driveControls = Panel(canvas, "DriveControls", true);
        BindButton(g.driveControls, "PauseButton", hud, &UIManagerObject::ShowPauseMenu);
        g.skipButton = Panel(canvas, "SkipButton", true);
        g.workBar = Panel(canvas, "WorkBar", false);
        g.workingFiller = g.workBar->CreateChild("WorkingFiller")->AddComponent<ui::Image>();
        // The fill amount only affects an image of type Filled, so the type is set along with the
        // empty start value.
        g.workingFiller->type = ui::Image::Type::Filled;
        g.workingFiller->SetFillAmount(0.f);
        g.percentage = Label(g.workBar, "Percentage");

        g.pauseMenu = Panel(canvas, "PauseMenu", false);
        BindButton(g.pauseMenu, "ResumeButton", hud, &UIManagerObject::HidePauseMenu);
        BindButton(g.pauseMenu, "HomeButton", hud, &UIManagerObject::RedirectToHome);

        g.levelFailMenu = Panel(canvas, "LevelFailMenu", false);
        g.failStatement = Label(g.levelFailMenu, "FailStatement");
        g.failReason = Label(g.levelFailMenu, "FailReason");
        BindButton(g.levelFailMenu, "RetryButton", hud, &UIManagerObject::ReplayButtonEvent);
        BindButton(g.levelFailMenu, "FailHomeButton", hud, &UIManagerObject::RedirectHome);

        g.timeUpDialog = Panel(canvas, "TimeUpDialog", false);
        BindButton(g.timeUpDialog, "RateUsButton", hud, &UIManagerObject::RateUsButtonEvent);

        // Has to run before the HUD is wired below, because it sets g.levelCompleteMenu.
        BuildLevelCompletePanel(canvas);

        g.loading = Panel(canvas, "Loading", false);
        SceneObject* fade = Panel(canvas, "FadeInOut", false);
        g.fadeInOut = fade->GetComponent<ui::Image>();

        // The HUD's fields are filled in one block after all panels exist, so none of them is
        // handed over as null. A new panel must be created above this point.
        hud->ObjectivePanel = g.objectivePanel;
        hud->objectiveText = g.objectiveText;
        hud->driveControlsCanvas = g.driveControls;
        hud->SkipButton = g.skipButton;
        hud->WorkingFillerObject = g.workBar;
        hud->WorkingFiller = g.workingFiller;
        hud->PercentageText = g.percentage;
        hud->pauseMenu = g.pauseMenu;
        hud->levelFailMenu = g.levelFailMenu;
        hud->LevelfailSetment = g.failStatement;
        hud->LevelfailReason = g.failReason;
        hud->timeupsDialog = g.timeUpDialog;
        hud->levelCompleteMenu = g.levelCompleteMenu;
        hud->Loading = g.loading;
        hud->FadeInOut = g.fadeInOut;

        BuildLevels(e, canvas);
    }

private:
    void BuildLevelCompletePanel(SceneObject* canvas) {
        g.levelCompleteMenu = Panel(canvas, "LevelCompleteMenu", false);
        SceneObject* panel = g.levelCompleteMenu;
        // Both scripts sit on the panel itself, which is hidden at this time, so their fields are
        // wired before the panel is first shown.
        g.complete = panel->AddComponent<LevelCompleteScript>();
        g.counter = panel->AddComponent<MoneyCounterAdd>();
        g.rewardText = Label(panel, "RewardText");
        g.freeCoinText = Label(panel, "FreeCoinText");
        g.allCoinText = Label(panel, "AllCoinText");
        g.countedReward = Label(panel, "CountedReward");
        g.countedBalance = Label(panel, "CountedBalance");
        g.stars = Panel(panel, "Stars", false);
        g.allButtons = Panel(panel, "AllButtons", false);
        BindButton(g.allButtons, "NextButton", g.complete, &LevelCompleteScript::NextButtonEvent);
        // BindButton returns nothing, so the button is fetched as the first child. NextButton must
        // therefore be bound before any other button of this group.
        g.nextButton = g.allButtons->transform().GetChild(0)->gameObject();
        BindButton(g.allButtons, "ReplayButton", g.complete, &LevelCompleteScript::ReplayButtonEvent);
        SceneObject* loading = Panel(panel, "LevelLoading", false);

        g.complete->rewardtext = g.rewardText;
        g.complete->freecoin = g.freeCoinText;
        g.complete->allcoin = g.allCoinText;
        g.complete->LOADING = loading;
        g.complete->nextbutton = g.nextButton;

        g.counter->rate = 0.1f;
        // The order counts: the reward label comes first and the balance label second.
        g.counter->rewradMoneyText = {g.countedReward, g.countedBalance};
        g.counter->startsObj = g.stars;
        g.counter->AllButton = g.allButtons;
        // The coin sound has a source of its own, so its ticks can be counted with ClipsOn and do
        // not show up in Effects() or Music().
        g.counter->coinsSource = panel->AddComponent<AudioSource>();
        g.counter->coinsCountSound = MakeClip("coin", 0.05f);
    }

    void BuildLevels(Engine& e, SceneObject* canvas) {
        SceneObject* world = e.CreateObject("World");
        g.levels = world->AddComponent<LevelManger>();
        g.guide = world->AddComponent<LevelWiseTractors>();
        g.coinCounter = canvas->CreateChild("CoinCounter");
        Label(g.coinCounter, "CoinCount");
        g.allCoins = world->CreateChild("AllCoins");
        g.allCoins->SetActive(false);
        g.levels->cointoshow = g.coinCounter;
        g.levels->allCoins = g.allCoins;

        for (int i = 0; i < 2; ++i) {
            // Tractors and harvesters are added in pairs, so the same index in Players and
            // SecondPlayers belongs together.
            g.players.push_back(world->CreateChild("Tractor" + std::to_string(i)));
            g.harvesters.push_back(world->CreateChild("Harvester" + std::to_string(i)));
            g.levels->Players.push_back(g.players.back());
            g.levels->SecondPlayers.push_back(g.harvesters.back());
        }
        g.guide->Guiding = Label(canvas, "Guiding");
        SceneObject* box = canvas->CreateChild("LevelInObjective");
        // The text sits two levels below the object given to the guide: LevelInObjective, then
        // Box, then BoxText.
        Label(box->CreateChild("Box"), "BoxText");
        g.guide->levelInObjective = box;

        // One pass adds exactly one entry to each per-level list, which keeps them aligned by
        // index. Level 5 fills index 4 everywhere: root "Level5", start at x = 5, a reward of 140
        // and 50 extra coins.
        for (int level = 1; level <= kLevels; ++level) {
            const std::string n = std::to_string(level);
            SceneObject* root = world->CreateChild("Level" + n);
            // Every root starts hidden, and with it the paths, vehicles and machines created under
            // it.
            root->SetActive(false);
            g.levelRoots.push_back(root);
            g.levels->Levels.push_back(root);
            SceneObject* start = root->CreateChild("Start" + n);
            // The start's x equals the level number, so a vehicle's position tells which level's
            // start it was put on.
            start->transform().SetPosition({float(level), 0.f, 0.f});
            g.levels->playerposition.push_back(start);
            g.levels->reward.push_back(RewardOf(level));
            g.levels->LevelWiseCoins.push_back(kExtraCoins);

            PathsOfLevels record;
            // Names and texts carry level and stage, the stage counted from 0: level 7 gets
            // "Path7_0" to "Path7_4" and "Level 7 stage 0" to "Level 7 stage 4". A wrong lookup is
            // then visible in the failure message.
            for (int s = 0; s < 5; ++s) {
                record.Paths.push_back(root->CreateChild("Path" + n + "_" + std::to_string(s)));
                record.Guidlines.push_back("Level " + n + " stage " + std::to_string(s));
            }
            for (int v = 0; v < 2; ++v) {
                record.Players.push_back(root->CreateChild("Vehicle" + n + "_" + std::to_string(v)));
                record.MachinesOfTractors.push_back(root->CreateChild("Machine" + n + "_" + std::to_string(v)));
            }
            record.arays = {true, false};
            // Both values start equal, which stands for a level with none of its 12 patches worked
            // yet.
            record.TotalPatch = record.ValOfPatch = 12;
            // True for odd levels and false for even ones, so tests can reach both cases by
            // choosing the level.
            record.WorkingFillerImage = level % 2 == 1;
            // The record is moved into the list and must not be read after this line; the next
            // level starts with a fresh one.
            g.guide->pathsOfLevels.push_back(std::move(record));
        }
    }
};

} // namespace tf::test
