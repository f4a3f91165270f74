/*
 * Checks what a level's record puts on screen: the guide path and text of the current stage, the
 * vehicle and machines, and the work bar. The guide picks a record by the saved level as the scene
 * starts and shows stage 0; later stages replace the path, write the new text in two places and
 * play a chime. Free drive uses the same records but keeps their tasks hidden. A separate fixture
 * without a mission scene covers the choice between a standard and a pro machine, or between two
 * tractors.
 */
#include "mission/LevelWiseTractors.h"

#include "MissionFixture.h"
#include "mission/MissionGuide.h"
#include "mission/PlowingScript.h"
#include "mission/TractorSimProDecider.h"
#include "platform/engine/Log.h"

namespace tf::test {
namespace {

class LevelWiseTractorsTest : public MissionFixture {
protected:
    // Levels count from 1 and records from 0. A level above the last record must not be passed
    // here, as the index is not checked.
    PathsOfLevels& Record(int level) { return g.guide->pathsOfLevels[static_cast<size_t>(level - 1)]; }
    std::vector<bool> PathsShown(int level) {
        std::vector<bool> out;
        for (auto& p : Record(level).Paths) out.push_back(p->activeSelf());
        return out;
    }
    // The objective box keeps its text two levels down, in the first child of its first child, so
    // a change in that hierarchy breaks this lookup.
    std::string BoxText() {
        return g.guide->levelInObjective->transform()
            .GetChild(0)
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<ui::Text>()
            ->text;
    }
};

TEST_F(LevelWiseTractorsTest, ShowsStageZeroTheRunsVehicleAndTheMachinesOfTheLevel) {
    // The flag is static and survives a scene load; it is set here to show that a new run clears
    // it.
    PlowingScript::Done = true;
    PrefsManager::SetHarvestorPro(1);
    PrefsManager::SetSelectedPlayerValue(0);
    StartGameplay(17);

    EXPECT_EQ(LevelWiseTractors::instance.get(), g.guide);
    EXPECT_FALSE(PlowingScript::Done);
    // The log gives the record index, which is 16 for level 17.
    EXPECT_TRUE(Log::Contains("Current level16"));
    EXPECT_EQ(PathsShown(17), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(g.guide->Guiding->text, "Level 17 stage 0");
    EXPECT_EQ(BoxText(), "Level 17 stage 0");
    // Harvest level with the pro harvester chosen: vehicle 1, whatever the saved vehicle index says.
    EXPECT_FALSE(Record(17).Players[0]->activeSelf());
    EXPECT_TRUE(Record(17).Players[1]->activeSelf());
    EXPECT_EQ(g.guide->SelectedVehicle.get(), Record(17).Players[1].get());
    // The first machine is shown although vehicle 1 runs, so the vehicle's index does not pick the
    // machine here.
    EXPECT_TRUE(Record(17).MachinesOfTractors[0]->activeSelf());
    EXPECT_FALSE(Record(17).MachinesOfTractors[1]->activeSelf());
}

TEST_F(LevelWiseTractorsTest, GuideStagesSwitchPathAndBothTexts) {
    PrefsManager::SetSelectedPlayerValue(1);
    StartGameplay(4);
    // Level 4 is not a harvest level, so the saved index 1 decides the vehicle.
    EXPECT_EQ(g.guide->SelectedVehicle.get(), Record(4).Players[1].get());

    // Path and text are switched by separate calls, and both are needed for a complete stage.
    // Showing path 3 also hides path 0.
    g.guide->PathShowing(3);
    g.guide->GuidingTextReplace(3);
    EXPECT_EQ(PathsShown(4), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(g.guide->Guiding->text, "Level 4 stage 3");
    EXPECT_EQ(BoxText(), "Level 4 stage 3");

    // A stage the level does not have is logged and changes no text.
    g.guide->GuidingTextReplace(7);
    EXPECT_TRUE(Log::Contains("Guidlines has no entry 7"));
    EXPECT_EQ(g.guide->Guiding->text, "Level 4 stage 3");
}

TEST_F(LevelWiseTractorsTest, EachStageTheGuideMovesOnToChimes) {
    StartGameplay(4);
    // Starting the level may have played effects already, so only those added after this point are
    // compared.
    const size_t before = Effects().size();
    ShowGuideStage(2);
    ShowGuideStage(3);
    const std::vector<std::string> effects = Effects();
    ASSERT_EQ(effects.size(), before + 2);
    EXPECT_EQ(effects[before], "stageChime");
    EXPECT_EQ(effects[before + 1], "stageChime");
    EXPECT_EQ(PathsShown(4), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(LevelWiseTractorsTest, ASavedLevelOf32OrMoreRunsTheFirstRecord) {
    // From level 32 on, the index falls back to 0, while level 30 keeps its own index 29. Level 31
    // lies between the two: its index 30 is not reset, yet the list ends at 29.
    const struct { int level, index; } cases[] = {{32, 0}, {40, 0}, {30, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Log::Clear();
        StartGameplay(c.level);
        EXPECT_EQ(g.guide->currentLevel, c.index);
        EXPECT_TRUE(Log::Contains("Current level" + std::to_string(c.index)));
        EXPECT_TRUE(Record(c.index + 1).Paths[0]->activeSelf());
    }
    // 31 has no record of its own: logged, the run goes on.
    Log::Clear();
    StartGameplay(31);
    EXPECT_TRUE(Log::Contains("pathsOfLevels has no entry 30"));
    Step(3);
}

TEST_F(LevelWiseTractorsTest, WorkBarHolderFollowsTheLevelRecordWhenGameplayIsShown) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        StartGameplay(level);
        // Before Continue the holder is hidden whatever the record says; only showing gameplay
        // applies the record's setting.
        EXPECT_FALSE(g.workBar->activeSelf());
        Continue();
        EXPECT_EQ(g.workBar->activeSelf(), Record(level).WorkingFillerImage);
    }
}

// Free drive plays a level's layout without its task: no guide path (so no arrow or map target), no work bar,
// and a guide line that says which kind of free drive this is, at every stage the layout's triggers move to.
TEST_F(LevelWiseTractorsTest, FreeDriveShowsNoTaskOfTheLevelItPlaysOn) {
    const struct { int coins; const char* guide; } cases[] = {{0, LevelWiseTractors::kFreeDriveGuide},
                                                               {1, LevelWiseTractors::kCoinDriveGuide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        PrefsManager::SetCoinMode(c.coins);
        StartGameplay(1, "free");
        // Even the path of stage 0, which a normal run shows at the start, stays hidden.
        EXPECT_EQ(PathsShown(1), (std::vector<bool>{false, false, false, false, false}));
        EXPECT_EQ(g.guide->Guiding->text, c.guide);
        EXPECT_EQ(BoxText(), c.guide);
        Continue();
        EXPECT_FALSE(g.workBar->activeSelf());
        // The triggers of the layout still move the stage on. Neither a path nor the level's own
        // text may appear because of it.
        ShowGuideStage(2);
        EXPECT_EQ(PathsShown(1), (std::vector<bool>{false, false, false, false, false}));
        EXPECT_EQ(g.guide->Guiding->text, c.guide);
    }
}

class TractorSimProDeciderTest : public EngineFixture {};

TEST_F(TractorSimProDeciderTest, ShowsTheChosenMachineOrTractor) {
    // The first four values double as indexes into the objects list below. Nothing is 4, matches
    // no index, and so expects all four to be hidden.
    enum Shown { Standard, Pro, Yellow, Red, Nothing };
    // A key names the saved choice for a level's machine. Level 15 with "robotpro" at 1 shows the
    // pro machine, while level 5 with only "robot" at 1 stays on the standard one. Rows without a
    // key depend on the selected vehicle: 0 gives the yellow tractor, 1 or 3 the red one, and some
    // levels show neither.
    const struct {
        int level;
        const char* key;
        int value;
        int selected;
        Shown shown;
    } cases[] = {
        {5, "robot", 1, 0, Standard}, // owned but not chosen
        {15, "robotpro", 1, 0, Pro},
        {21, "groundplannerpro", 1, 0, Pro},
        {12, "groundplowpro", 0, 0, Standard},
        {23, "groundseederpro", 1, 0, Pro},
        {4, "watertankerpro", 1, 0, Pro},
        {8, nullptr, 0, 0, Yellow},
        {8, nullptr, 0, 3, Red},
        {30, nullptr, 0, 1, Red},
        {16, nullptr, 0, 0, Yellow},
        {7, nullptr, 0, 1, Nothing},
        {31, nullptr, 0, 1, Nothing},
        {0, nullptr, 0, 1, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        engine->store().DeleteAll();
        PrefsManager::SetCurrentLevel(c.level);
        PrefsManager::SetSelectedPlayerValue(c.selected);
        if (c.key) engine->store().SetInt(c.key, c.value);

        // Activation is held back until the reset below, so the decider first runs with its fields
        // set. The pointer allows the batch to be ended before the scope closes.
        auto batch = std::make_unique<Engine::ActivationBatch>(engine->BatchActivation());
        SceneObject* root = engine->CreateObject("Machines");
        auto* decider = root->AddComponent<TractorSimProDecider>();
        std::vector<SceneObject*> objects;
        for (const char* n : {"Standard", "Pro", "Yellow", "Red"}) {
            objects.push_back(root->CreateChild(n));
            // All four start hidden, so whatever is visible later was shown by the decider.
            objects.back()->SetActive(false);
        }
        // The order matters: index 0 is the standard machine and index 1 the pro one.
        decider->Tractor = {objects[0], objects[1]};
        decider->YellowOne = objects[2];
        decider->RedOne = objects[3];
        batch.reset();

        for (int i = 0; i < 4; ++i) EXPECT_EQ(objects[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << i;
        // The objects go before the next case builds its own set.
        engine->Destroy(root);
        Step();
    }
}

} // namespace
} // namespace tf::test
