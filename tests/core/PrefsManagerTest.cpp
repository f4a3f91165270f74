/*
 * Pins how the game's saved values map to store keys, defaults and accessors. One table of integer
 * keys drives the tests: they read it from an empty store, write it through the setters while
 * checking the raw store, and read it again after DeleteAll. The string game mode and the float
 * sound volume do not fit the table and are checked beside it. The accessors take no store
 * argument and work on the engine's own, which is why the tests need the engine fixture.
 */
#include "core/PrefsManager.h"

#include "common/EngineFixture.h"
#include "platform/store/SettingsStore.h"

#include <string>
#include <vector>

namespace tf {
namespace {

// One saved integer: its key as written on the device, its default and its accessors.
struct IntKey {
    // The exact text the value is stored under. A changed letter makes the getter miss what an
    // earlier run saved and return the default.
    const char* key;
    // What the getter returns while the key is absent, as in a first start or after DeleteAll.
    int def;
    // Plain function pointers are enough because the accessors are static; a new one must keep
    // these signatures to fit a row.
    int (*get)();
    void (*set)(int);
};

// A new integer setting needs a row here to be covered by the default, own-key and DeleteAll
// tests. Most defaults are 0; the level, the three level locks and the level mode start at 1, and
// the quality at 6.
const std::vector<IntKey>& IntKeys() {
    static const std::vector<IntKey> keys = {
        {"LEVEL", 1, &PrefsManager::GetCurrentLevel, &PrefsManager::SetCurrentLevel},
        {"UNLOCKLEVEL", 1, &PrefsManager::GetLevelLocking, &PrefsManager::SetLevelLocking},
        {"UNLOCKLEVELSNOW", 1, &PrefsManager::GetSnowLevelLocking, &PrefsManager::SetSnowLevelLocking},
        {"UNLOCKLEVELDESERT", 1, &PrefsManager::GetDesertLevelLocking, &PrefsManager::SetDesertLevelLocking},
        {"COINSEARNED", 0, &PrefsManager::GetCoinsValue, &PrefsManager::SetCoinsValue},
        {"CoinMode", 0, &PrefsManager::GetCoinMode, &PrefsManager::SetCoinMode},
        {"UnlockCoinMode", 0, &PrefsManager::GetUnlockCoinMode, &PrefsManager::SetUnlockCoinMode},
        {"selectMode", 1, &PrefsManager::GetLevelMode, &PrefsManager::SetLevelMode},
        {"SELECTEDPlayer", 0, &PrefsManager::GetSelectedPlayerValue, &PrefsManager::SetSelectedPlayerValue},
        {"playerOne", 0, &PrefsManager::GetPlayerOneState, &PrefsManager::SetPlayerOneState},
        {"playerTwo", 0, &PrefsManager::GetPlayerTwoState, &PrefsManager::SetPlayerTwoState},
        {"playerThree", 0, &PrefsManager::GetPlayerThreeState, &PrefsManager::SetPlayerThreeState},
        {"playerFour", 0, &PrefsManager::GetPlayerFourState, &PrefsManager::SetPlayerFourState},
        {"playerFive", 0, &PrefsManager::GetPlayerFiveState, &PrefsManager::SetPlayerFiveState},
        {"playerSix", 0, &PrefsManager::GetPlayerSixState, &PrefsManager::SetPlayerSixState},
        {"playerSeven", 0, &PrefsManager::GetPlayerSevenState, &PrefsManager::SetPlayerSevenState},
        {"playerEight", 0, &PrefsManager::GetPlayerEightState, &PrefsManager::SetPlayerEightState},
        {"playerNine", 0, &PrefsManager::GetPlayerNineState, &PrefsManager::SetPlayerNineState},
        {"playerTen", 0, &PrefsManager::GetPlayerTenState, &PrefsManager::SetPlayerTenState},
        {"groundplanner", 0, &PrefsManager::GetGroundPlanner, &PrefsManager::SetGroundPlanner},
        {"groundplannerpro", 0, &PrefsManager::GetGroundPlannerPro, &PrefsManager::SetGroundPlannerPro},
        {"groundplow", 0, &PrefsManager::GetGroundPlow, &PrefsManager::SetGroundPlow},
        {"groundplowpro", 0, &PrefsManager::GetGroundPlowPro, &PrefsManager::SetGroundPlowPro},
        {"groundseeder", 0, &PrefsManager::GetGroundSeeder, &PrefsManager::SetGroundSeeder},
        {"groundseederpro", 0, &PrefsManager::GetGroundSeederPro, &PrefsManager::SetGroundSeederPro},
        {"watertanker", 0, &PrefsManager::GetWaterTanker, &PrefsManager::SetWaterTanker},
        {"watertankerpro", 0, &PrefsManager::GetWaterTankerPro, &PrefsManager::SetWaterTankerPro},
        {"robot", 0, &PrefsManager::GetRobot, &PrefsManager::SetRobot},
        {"robotpro", 0, &PrefsManager::GetRobotPro, &PrefsManager::SetRobotPro},
        {"harvestor", 0, &PrefsManager::GetHarvestor, &PrefsManager::SetHarvestor},
        {"harvestorpro", 0, &PrefsManager::GetHarvestorPro, &PrefsManager::SetHarvestorPro},
        {"tractor", 0, &PrefsManager::GetTractor, &PrefsManager::SetTractor},
        {"protractor", 0, &PrefsManager::GetProTractor, &PrefsManager::SetProTractor},
        {"Quality", 6, &PrefsManager::GetGameQuality, &PrefsManager::SetGameQuality},
        {"Controls", 0, &PrefsManager::GetControlls, &PrefsManager::SetControlls},
        {"policy", 0, &PrefsManager::GetPrivacyPolicy, &PrefsManager::SetPrivacyPolicy},
        {"rateus", 0, &PrefsManager::GetRateUs, &PrefsManager::SetRateUs},
        {"oncetime", 0, &PrefsManager::GetOnceTime, &PrefsManager::SetOnceTime},
        {"gesturs", 0, &PrefsManager::GetGestures, &PrefsManager::SetGestures},
        {"experiance", 0, &PrefsManager::GetExperiance, &PrefsManager::SetExperiance},
        {"signalred", 0, &PrefsManager::GetSignalRed, &PrefsManager::SetSignalRed}};
    return keys;
}

class PrefsManagerTest : public test::EngineFixture {
protected:
    SettingsStore& store() { return engine->store(); }
};

TEST_F(PrefsManagerTest, EmptyStoreReadsTheDefaults) {
    for (const auto& k : IntKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.def);
    }
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 1.f);
}

TEST_F(PrefsManagerTest, EachAccessorUsesItsOwnKey) {
    // Distinct values per key, so two accessors sharing a key would show.
    int value = 100;
    // Values run from 101 upwards in table order: LEVEL gets 101, UNLOCKLEVEL 102, and so on.
    for (const auto& k : IntKeys()) {
        SCOPED_TRACE(k.key);
        k.set(++value);
        // The raw read falls back to -1, which no row writes, so a setter using another key shows
        // as -1 and not as a plausible value.
        EXPECT_EQ(store().GetInt(k.key, -1), value);
        EXPECT_EQ(k.get(), value);
    }
    // The first pass reads each key right after writing it and cannot see a later setter overwrite
    // it. Reading everything again does: had the UNLOCKLEVEL setter written to LEVEL, LEVEL would
    // now read 102 and not 101.
    value = 100;
    for (const auto& k : IntKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), ++value);
    }

    PrefsManager::SetGameMode("challange");
    EXPECT_EQ(store().GetString("Mode"), "challange");
    PrefsManager::SetSound(0.25f);
    EXPECT_FLOAT_EQ(store().GetFloat("sounds", -1.f), 0.25f);
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 0.25f);
}

// Other code, such as test set-up, writes to the store through these constants, so they must hold
// the same text as the accessors use. Names and texts are easy to mix up: gameMode is "Mode",
// while Modes is "selectMode".
TEST_F(PrefsManagerTest, KeyConstantsNameTheSavedKeys) {
    EXPECT_EQ(PrefsManager::level, "LEVEL");
    EXPECT_EQ(PrefsManager::unlockLevel, "UNLOCKLEVEL");
    EXPECT_EQ(PrefsManager::coinsEarned, "COINSEARNED");
    EXPECT_EQ(PrefsManager::gameMode, "Mode");
    EXPECT_EQ(PrefsManager::Modes, "selectMode");
    EXPECT_EQ(PrefsManager::selectedPlayer, "SELECTEDPlayer");
    EXPECT_EQ(PrefsManager::playerTen, "playerTen");
    EXPECT_EQ(PrefsManager::GroundPlannerPro, "groundplannerpro");
    EXPECT_EQ(PrefsManager::Sounds, "sounds");
    EXPECT_EQ(PrefsManager::gameQuality, "Quality");
    EXPECT_EQ(PrefsManager::controlls, "Controls");
    EXPECT_EQ(PrefsManager::SignalGreen, "signalgreen");
}

// The getter neither trims nor folds case, so "free " keeps its space and "FREE" its capitals, and
// a comparison with "free" fails for both.
TEST_F(PrefsManagerTest, GameModeIsReturnedVerbatimSoOnlyExactFreeIsFreeDrive) {
    for (const std::string mode : {"Free", "", "free ", "FREE"}) {
        SCOPED_TRACE(mode);
        PrefsManager::SetGameMode(mode);
        EXPECT_EQ(PrefsManager::GetGameMode(), mode);
        EXPECT_NE(PrefsManager::GetGameMode(), "free");
    }
}

TEST_F(PrefsManagerTest, DeleteAllPutsEveryGetterBackToItsDefault) {
    // Seven above the default makes each value differ from it, as 8 for LEVEL and 13 for Quality,
    // so a key that survives DeleteAll cannot pass for a reset one.
    for (const auto& k : IntKeys()) k.set(k.def + 7);
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetSound(0.f);
    // This key has no row in the table; its removal shows that DeleteAll is not limited to the
    // keys with accessors there.
    store().SetInt("GetWatchVideo3", 2);

    PrefsManager::DeleteAll();

    for (const auto& k : IntKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.def);
    }
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 1.f);
    EXPECT_FALSE(store().HasKey("GetWatchVideo3"));
}

} // namespace
} // namespace tf
