/*
 * Reads and writes the game's saved values, each under its own string key in the engine's settings
 * store. The class holds no values itself: a getter asks the store on each call and names the
 * default for a key with no value, and a setter passes its value on unchanged. No range is checked
 * here, so callers must keep to the documented ones. AddCoins and IsFreeDrive build on the plain
 * accessors, and DeleteAll clears the whole store.
 */
#include "core/PrefsManager.h"

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/store/SettingsStore.h"

namespace tf {
namespace {

// Looked up on each call instead of being kept in a static, so the accessors follow whichever
// engine is current.
SettingsStore& Store() { return Engine::Get().store(); }

} // namespace

int PrefsManager::GetCurrentLevel() { return Store().GetInt(level, 1); }
void PrefsManager::SetCurrentLevel(int value) { Store().SetInt(level, value); }
// Levels count from 1, so the default leaves the first level open on a fresh save. Snow and desert
// have keys of their own, so raising one counter does not move the others.
int PrefsManager::GetLevelLocking() { return Store().GetInt(unlockLevel, 1); }
void PrefsManager::SetLevelLocking(int value) { Store().SetInt(unlockLevel, value); }
int PrefsManager::GetSnowLevelLocking() { return Store().GetInt(unlockLevelSnow, 1); }
void PrefsManager::SetSnowLevelLocking(int value) { Store().SetInt(unlockLevelSnow, value); }
int PrefsManager::GetDesertLevelLocking() { return Store().GetInt(unlockLevelDesert, 1); }
void PrefsManager::SetDesertLevelLocking(int value) { Store().SetInt(unlockLevelDesert, value); }
int PrefsManager::GetCoinsValue() { return Store().GetInt(coinsEarned, 0); }
void PrefsManager::SetCoinsValue(int value) { Store().SetInt(coinsEarned, value); }
// Reads the balance, adds and writes the sum back as two separate store calls. The sum saturates
// because plain signed overflow is undefined in C++: a balance of 2147483000 plus 1000 is held at
// 2147483647.
void PrefsManager::AddCoins(int amount) { SetCoinsValue(Mathf::SaturatingAdd(GetCoinsValue(), amount)); }

std::string PrefsManager::GetGameMode() { return Store().GetString(gameMode, "free"); }
void PrefsManager::SetGameMode(const std::string& value) { Store().SetString(gameMode, value); }
// An exact, case-sensitive match: "free" gives true, "challange" or any other text gives false.
// With nothing saved, the default in GetGameMode makes this true, so that default and this literal
// must stay the same.
bool PrefsManager::IsFreeDrive() { return GetGameMode() == "free"; }

int PrefsManager::GetCoinMode() { return Store().GetInt(coinMode, 0); }
void PrefsManager::SetCoinMode(int value) { Store().SetInt(coinMode, value); }
int PrefsManager::GetUnlockCoinMode() { return Store().GetInt(UnlockcoinMode, 0); }
void PrefsManager::SetUnlockCoinMode(int value) { Store().SetInt(UnlockcoinMode, value); }
// The constant Modes holds the key "selectMode", while gameMode holds "Mode"; they are separate
// settings and easy to swap.
int PrefsManager::GetLevelMode() { return Store().GetInt(Modes, 1); }
void PrefsManager::SetLevelMode(int value) { Store().SetInt(Modes, value); }

int PrefsManager::GetSelectedPlayerValue() { return Store().GetInt(selectedPlayer, 0); }
void PrefsManager::SetSelectedPlayerValue(int value) { Store().SetInt(selectedPlayer, value); }
// Each vehicle's state has its own key, so unlocking one changes neither the other states nor the
// selected index; a caller that wants both must set both.
int PrefsManager::GetPlayerOneState() { return Store().GetInt(playerOne, 0); }
void PrefsManager::SetPlayerOneState(int value) { Store().SetInt(playerOne, value); }
int PrefsManager::GetPlayerTwoState() { return Store().GetInt(playerTwo, 0); }
void PrefsManager::SetPlayerTwoState(int value) { Store().SetInt(playerTwo, value); }
int PrefsManager::GetPlayerThreeState() { return Store().GetInt(playerThree, 0); }
void PrefsManager::SetPlayerThreeState(int value) { Store().SetInt(playerThree, value); }
int PrefsManager::GetPlayerFourState() { return Store().GetInt(playerFour, 0); }
void PrefsManager::SetPlayerFourState(int value) { Store().SetInt(playerFour, value); }
int PrefsManager::GetPlayerFiveState() { return Store().GetInt(playerFive, 0); }
void PrefsManager::SetPlayerFiveState(int value) { Store().SetInt(playerFive, value); }
int PrefsManager::GetPlayerSixState() { return Store().GetInt(playerSix, 0); }
void PrefsManager::SetPlayerSixState(int value) { Store().SetInt(playerSix, value); }
int PrefsManager::GetPlayerSevenState() { return Store().GetInt(playerSeven, 0); }
void PrefsManager::SetPlayerSevenState(int value) { Store().SetInt(playerSeven, value); }
int PrefsManager::GetPlayerEightState() { return Store().GetInt(playerEight, 0); }
void PrefsManager::SetPlayerEightState(int value) { Store().SetInt(playerEight, value); }
int PrefsManager::GetPlayerNineState() { return Store().GetInt(playerNine, 0); }
void PrefsManager::SetPlayerNineState(int value) { Store().SetInt(playerNine, value); }
int PrefsManager::GetPlayerTenState() { return Store().GetInt(playerTen, 0); }
void PrefsManager::SetPlayerTenState(int value) { Store().SetInt(playerTen, value); }

// A machine has two independent flags. Setting the pro one neither checks nor sets the plain one,
// so callers keep the pair consistent.
int PrefsManager::GetGroundPlanner() { return Store().GetInt(GroundPlanner, 0); }
void PrefsManager::SetGroundPlanner(int value) { Store().SetInt(GroundPlanner, value); }
int PrefsManager::GetGroundPlannerPro() { return Store().GetInt(GroundPlannerPro, 0); }
void PrefsManager::SetGroundPlannerPro(int value) { Store().SetInt(GroundPlannerPro, value); }
int PrefsManager::GetGroundPlow() { return Store().GetInt(GroundPlow, 0); }
void PrefsManager::SetGroundPlow(int value) { Store().SetInt(GroundPlow, value); }
int PrefsManager::GetGroundPlowPro() { return Store().GetInt(GroundPlowPro, 0); }
void PrefsManager::SetGroundPlowPro(int value) { Store().SetInt(GroundPlowPro, value); }
int PrefsManager::GetGroundSeeder() { return Store().GetInt(GroundSeeder, 0); }
void PrefsManager::SetGroundSeeder(int value) { Store().SetInt(GroundSeeder, value); }
int PrefsManager::GetGroundSeederPro() { return Store().GetInt(GroundSeederPro, 0); }
void PrefsManager::SetGroundSeederPro(int value) { Store().SetInt(GroundSeederPro, value); }
int PrefsManager::GetWaterTanker() { return Store().GetInt(WaterTanker, 0); }
void PrefsManager::SetWaterTanker(int value) { Store().SetInt(WaterTanker, value); }
int PrefsManager::GetWaterTankerPro() { return Store().GetInt(WaterTankerPro, 0); }
void PrefsManager::SetWaterTankerPro(int value) { Store().SetInt(WaterTankerPro, value); }
int PrefsManager::GetRobot() { return Store().GetInt(Robot, 0); }
void PrefsManager::SetRobot(int value) { Store().SetInt(Robot, value); }
int PrefsManager::GetRobotPro() { return Store().GetInt(RobotPro, 0); }
void PrefsManager::SetRobotPro(int value) { Store().SetInt(RobotPro, value); }
int PrefsManager::GetHarvestor() { return Store().GetInt(Harvestor, 0); }
void PrefsManager::SetHarvestor(int value) { Store().SetInt(Harvestor, value); }
int PrefsManager::GetHarvestorPro() { return Store().GetInt(HarvestorPro, 0); }
void PrefsManager::SetHarvestorPro(int value) { Store().SetInt(HarvestorPro, value); }
int PrefsManager::GetTractor() { return Store().GetInt(Tractor, 0); }
void PrefsManager::SetTractor(int value) { Store().SetInt(Tractor, value); }
// Here Pro comes first, in the constant and in the key "protractor", unlike the machines above,
// which put it last.
int PrefsManager::GetProTractor() { return Store().GetInt(ProTractor, 0); }
void PrefsManager::SetProTractor(int value) { Store().SetInt(ProTractor, value); }

// The one value stored as a float; a fresh save starts at full volume.
float PrefsManager::GetSound() { return Store().GetFloat(Sounds, 1.f); }
void PrefsManager::SetSound(float value) { Store().SetFloat(Sounds, value); }

int PrefsManager::GetGameQuality() { return Store().GetInt(gameQuality, 6); }
void PrefsManager::SetGameQuality(int value) { Store().SetInt(gameQuality, value); }
int PrefsManager::GetControlls() { return Store().GetInt(controlls, 0); }
void PrefsManager::SetControlls(int value) { Store().SetInt(controlls, value); }
int PrefsManager::GetPrivacyPolicy() { return Store().GetInt(PrivacyPolicy, 0); }
void PrefsManager::SetPrivacyPolicy(int value) { Store().SetInt(PrivacyPolicy, value); }
int PrefsManager::GetRateUs() { return Store().GetInt(RateUs, 0); }
void PrefsManager::SetRateUs(int value) { Store().SetInt(RateUs, value); }
int PrefsManager::GetOnceTime() { return Store().GetInt(OnceTime, 0); }
void PrefsManager::SetOnceTime(int value) { Store().SetInt(OnceTime, value); }
// The stored key is spelled "gesturs". Changing that string would leave values already saved under
// it unread, and the getter would fall back to 0.
int PrefsManager::GetGestures() { return Store().GetInt(Gesturs, 0); }
void PrefsManager::SetGestures(int value) { Store().SetInt(Gesturs, value); }
int PrefsManager::GetExperiance() { return Store().GetInt(Experiance, 0); }
void PrefsManager::SetExperiance(int value) { Store().SetInt(Experiance, value); }
int PrefsManager::GetSignalRed() { return Store().GetInt(SignalRed, 0); }
void PrefsManager::SetSignalRed(int value) { Store().SetInt(SignalRed, value); }

// Clears settings along with progress: afterwards coins read 0, quality 6, the game mode "free"
// and the policy flag 0, as on a first launch.
void PrefsManager::DeleteAll() { Store().DeleteAll(); }

} // namespace tf
