/*
 * Checks how a gameplay scene is set up from the saved values: which vehicle and level root it
 * uses, whether coins are laid out, which music plays, and how the vehicle is placed and reset.
 * Preferences have to be written before StartGameplay, since the level manager reads them as the
 * scene starts. After that the tests call its methods directly on the selected vehicle. Placing
 * and resetting must also hold when the vehicle has a physics body, and a saved level outside the
 * lists must leave the run going.
 */
#include "mission/LevelManger.h"

#include "MissionFixture.h"
#include "platform/engine/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace tf::test {
namespace {

class LevelMangerTest : public MissionFixture {};

TEST_F(LevelMangerTest, PicksTheVehicleAndOpensTheLevel) {
    const struct {
        int level, harvestorPro, selected;
        bool harvester;
        int expected;
        const char* log;
    } cases[] = {
        {17, 0, 1, true, 0, "Free Harvestor On"}, // the saved vehicle index does not matter on harvest levels
        {27, 1, 0, true, 1, "Pro Harvestor On"},
        {7, 0, 0, true, 0, "Free Harvestor On"},
        {3, 1, 1, false, 1, nullptr},
        {8, 0, 0, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The checks below count log lines, so those of the previous case have to go first.
        Log::Clear();
        PrefsManager::SetHarvestorPro(c.harvestorPro);
        PrefsManager::SetSelectedPlayerValue(c.selected);
        StartGameplay(c.level);

        // Harvest levels choose by the harvester setting, other levels by the saved vehicle index.
        // Level 17 with setting 0 and saved index 1 therefore gives harvester 0, while level 3
        // with index 1 gives player 1.
        SceneObject* expected = (c.harvester ? g.harvesters : g.players)[static_cast<size_t>(c.expected)];
        EXPECT_EQ(g.levels->selectPlayer.get(), expected);
        EXPECT_EQ(LevelManger::instance.get(), g.levels);
        EXPECT_EQ(g.levels->currentLevel, c.level - 1);
        EXPECT_EQ(Log::Count("Pro Harvestor On") + Log::Count("Free Harvestor On"), c.log ? 1 : 0);
        if (c.log) {
            EXPECT_TRUE(Log::Contains(c.log));
        }
        // The saved index is logged as it is, even on harvest levels where it does not decide the
        // vehicle.
        EXPECT_TRUE(Log::Contains(std::to_string(c.selected) + " Selected player is "));
        for (int i = 0; i < kLevels; ++i)
            EXPECT_EQ(g.levelRoots[static_cast<size_t>(i)]->activeSelf(), i == c.level - 1);
        // The vehicles stay where the scene put them.
        EXPECT_EQ(expected->transform().position(), Vector3());
    }
}

TEST_F(LevelMangerTest, CoinsAreLaidOutOnlyInTheCoinVariantOfFreeMode) {
    const struct {
        const char* mode;
        int coinMode;
        bool shown;
    } cases[] = {{"free", 0, false}, {"free", 1, true}, {"challange", 1, false}, {"Free", 1, false}};
    // The mode is compared by exact case, so "Free" lays out no coins even with the coin variant
    // on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.coinMode));
        PrefsManager::SetCoinMode(c.coinMode);
        StartGameplay(4, c.mode);
        EXPECT_EQ(g.allCoins->activeSelf(), c.shown);
    }
}

TEST_F(LevelMangerTest, StartsTheGameplayMusicAfterTheHudSilencedIt) {
    StartGameplay(2);
    EXPECT_EQ(Music(), (std::vector<std::string>{"BgSound"}));
    // The list only tells what was started; this makes sure that it is still playing.
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(LevelMangerTest, CoinCounterCountsUpAndStartsAgainOnAReplay) {
    StartGameplay(5, "free");
    for (int i = 0; i < 3; ++i) g.levels->AddCoins(10);
    EXPECT_EQ(g.levels->coincounter, 30);
    EXPECT_EQ(g.coinCounter->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()->text, "30");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0); // the saved balance is not touched here

    // Loading the scene again is what a replay does, and the counter must not carry over the 30.
    engine->LoadScene(kGameplayScene);
    Step();
    EXPECT_EQ(g.levels->coincounter, 0);
}

TEST_F(LevelMangerTest, PlacesAndResetsTheChosenVehicle) {
    StartGameplay(6);
    SceneObject* tractor = g.levels->selectPlayer.get();
    ASSERT_NE(tractor, nullptr);
    // Level 6 uses marker 5, which stands at x = 6. The turn shows that the heading is taken from
    // the marker along with the position.
    g.levels->playerposition[5]->transform().SetRotation(Quaternion::Euler(0.f, 45.f, 0.f));

    g.levels->ActivePlayerAtPosition();
    EXPECT_TRUE(Log::Contains("ActivePlayerAtPosition"));
    EXPECT_EQ(tractor->transform().position(), Vector3(6.f, 0.f, 0.f));
    EXPECT_NEAR(tractor->transform().eulerAngles().y, 45.f, 1e-3f);

    // Overturned on its side: lifted 5 units, upright, same heading.
    tractor->transform().SetPositionAndRotation({1.f, 2.f, 3.f}, Quaternion::Euler(20.f, 90.f, 70.f));
    g.levels->ResetPlayer();
    // The height goes from 2 to 7 while x and z stay.
    const Vector3 p = tractor->transform().position();
    EXPECT_NEAR(p.x, 1.f, 1e-5f);
    EXPECT_NEAR(p.y, 7.f, 1e-5f);
    EXPECT_NEAR(p.z, 3.f, 1e-5f);
    const Vector3 e = tractor->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.f, 1e-3f);
    // The angle between the rotations covers all axes: the pitch of 20 and the roll of 70 are gone
    // and the heading of 90 is left.
    EXPECT_NEAR(Quaternion::Angle(tractor->transform().rotation(), Quaternion::Euler(0.f, 90.f, 0.f)), 0.f, 1e-2f);
}

TEST_F(LevelMangerTest, PlacingAVehicleMovesItsBodyToo) {
    StartGameplay(9);
    Continue();
    SceneObject* tractor = g.levels->selectPlayer.get();
    ASSERT_NE(tractor, nullptr);
    // Away from the marker at x = 9, so that a placement that does not last would show.
    tractor->transform().SetPosition({-20.f, 0.f, 5.f});
    tractor->AddComponent<BoxCollider>();
    auto* body = tractor->AddComponent<Rigidbody>();
    body->SetKinematic(true); // held still, as the zones hold a vehicle
    Step(3);

    g.levels->ActivePlayerAtPosition();
    // Several physics steps follow because a body left at its old pose could pull the object back
    // to x = -20.
    Step(3);
    EXPECT_EQ(tractor->transform().position(), Vector3(9.f, 0.f, 0.f));

    body->SetKinematic(false);
    // The lift starts at the marker's height of 0 and goes to 5. A free body begins to fall in the
    // same step, hence the lower bound instead of an exact height.
    g.levels->ResetPlayer();
    Step();
    const Vector3 p = tractor->transform().position();
    EXPECT_NEAR(p.x, 9.f, 1e-4f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
    EXPECT_GT(p.y, 4.9f); // lifted, and only starting to fall
}

TEST_F(LevelMangerTest, ASavedLevelOutsideTheListsIsLoggedNotACrash) {
    // These lie just outside the 30 entries on either side: level 0 gives index -1 and level 31
    // gives index 30.
    for (int level : {0, 31}) {
        SCOPED_TRACE(level);
        Log::Clear();
        StartGameplay(level);
        EXPECT_TRUE(Log::Contains("Levels has no entry " + std::to_string(level - 1)));
        // Placing looks up a marker by the same index, so it has to cope with the missing entry
        // too.
        g.levels->ActivePlayerAtPosition();
        Step(3);
    }
}

} // namespace
} // namespace tf::test
