#pragma once
// PrefsManager: the gateway to every saved key of the game, one static getter and setter per key.
#include "platform/engine/Script.h"

#include <string>

namespace tf {

// Static accessors over the current engine's settings store; each getter reads with its fixed default.
// It may sit on a scene object, where it does nothing.
class PrefsManager : public Script {
public:
    // Progress and mode keys.
    static inline const std::string level = "LEVEL";
    static inline const std::string unlockLevel = "UNLOCKLEVEL";
    static inline const std::string unlockLevelSnow = "UNLOCKLEVELSNOW";
    static inline const std::string unlockLevelDesert = "UNLOCKLEVELDESERT";
    static inline const std::string coinsEarned = "COINSEARNED";
    static inline const std::string gameMode = "Mode";
    static inline const std::string coinMode = "CoinMode";
    static inline const std::string UnlockcoinMode = "UnlockCoinMode";
    static inline const std::string Modes = "selectMode";

    // Vehicle and machine keys; a machine's plain key means owned, the "pro" key means chosen.
    static inline const std::string selectedPlayer = "SELECTEDPlayer";
    static inline const std::string playerOne = "playerOne";
    static inline const std::string playerTwo = "playerTwo";
    static inline const std::string playerThree = "playerThree";
    static inline const std::string playerFour = "playerFour";
    static inline const std::string playerFive = "playerFive";
    static inline const std::string playerSix = "playerSix";
    static inline const std::string playerSeven = "playerSeven";
    static inline const std::string playerEight = "playerEight";
    static inline const std::string playerNine = "playerNine";
    static inline const std::string playerTen = "playerTen";
    static inline const std::string GroundPlanner = "groundplanner";
    static inline const std::string GroundPlannerPro = "groundplannerpro";
    static inline const std::string GroundPlow = "groundplow";
    static inline const std::string GroundPlowPro = "groundplowpro";
    static inline const std::string GroundSeeder = "groundseeder";
    static inline const std::string GroundSeederPro = "groundseederpro";
    static inline const std::string WaterTanker = "watertanker";
    static inline const std::string WaterTankerPro = "watertankerpro";
    static inline const std::string Robot = "robot";
    static inline const std::string RobotPro = "robotpro";
    static inline const std::string Harvestor = "harvestor";
    static inline const std::string HarvestorPro = "harvestorpro";
    static inline const std::string Tractor = "tractor";
    static inline const std::string ProTractor = "protractor";

    // Settings keys.
    static inline const std::string Sounds = "sounds";
    static inline const std::string gameQuality = "Quality";
    static inline const std::string controlls = "Controls";
    static inline const std::string PrivacyPolicy = "policy";
    static inline const std::string RateUs = "rateus";
    static inline const std::string OnceTime = "oncetime";
    static inline const std::string Gesturs = "gesturs";
    static inline const std::string Experiance = "experiance";
    static inline const std::string SignalRed = "signalred";
    static inline const std::string SignalGreen = "signalgreen"; // declared only, no accessor

    // Level being played or about to be played, 1..30; default 1.
    static int GetCurrentLevel();
    static void SetCurrentLevel(int value);
    // Highest unlocked level number; default 1.
    static int GetLevelLocking();
    static void SetLevelLocking(int value);
    static int GetSnowLevelLocking();
    static void SetSnowLevelLocking(int value);
    static int GetDesertLevelLocking();
    static void SetDesertLevelLocking(int value);
    // Coin balance; default 0.
    static int GetCoinsValue();
    static void SetCoinsValue(int value);
    // Adds to the balance, held at the top of the int range: a balance never wraps to a negative one.
    static void AddCoins(int amount);
    // "free" or "challange"; default "free". Readers compare with "free" exactly.
    static std::string GetGameMode();
    static void SetGameMode(const std::string& value);
    // The run is free drive: it never completes or unlocks a level.
    static bool IsFreeDrive();
    // 1 = free mode with coins to collect; default 0.
    static int GetCoinMode();
    static void SetCoinMode(int value);
    static int GetUnlockCoinMode();
    static void SetUnlockCoinMode(int value);
    // Crop mode index of challenge play: 0 wheat, 1 corn, 2 cotton; default 1.
    static int GetLevelMode();
    static void SetLevelMode(int value);

    // 0-based index of the chosen vehicle; default 0.
    static int GetSelectedPlayerValue();
    static void SetSelectedPlayerValue(int value);
    // 1 = vehicle n unlocked with coins; default 0.
    static int GetPlayerOneState();
    static void SetPlayerOneState(int value);
    static int GetPlayerTwoState();
    static void SetPlayerTwoState(int value);
    static int GetPlayerThreeState();
    static void SetPlayerThreeState(int value);
    static int GetPlayerFourState();
    static void SetPlayerFourState(int value);
    static int GetPlayerFiveState();
    static void SetPlayerFiveState(int value);
    static int GetPlayerSixState();
    static void SetPlayerSixState(int value);
    static int GetPlayerSevenState();
    static void SetPlayerSevenState(int value);
    static int GetPlayerEightState();
    static void SetPlayerEightState(int value);
    static int GetPlayerNineState();
    static void SetPlayerNineState(int value);
    static int GetPlayerTenState();
    static void SetPlayerTenState(int value);
    // Machine flags, default 0: plain = pro version owned, "Pro" = pro version chosen.
    static int GetGroundPlanner();
    static void SetGroundPlanner(int value);
    static int GetGroundPlannerPro();
    static void SetGroundPlannerPro(int value);
    static int GetGroundPlow();
    static void SetGroundPlow(int value);
    static int GetGroundPlowPro();
    static void SetGroundPlowPro(int value);
    static int GetGroundSeeder();
    static void SetGroundSeeder(int value);
    static int GetGroundSeederPro();
    static void SetGroundSeederPro(int value);
    static int GetWaterTanker();
    static void SetWaterTanker(int value);
    static int GetWaterTankerPro();
    static void SetWaterTankerPro(int value);
    static int GetRobot();
    static void SetRobot(int value);
    static int GetRobotPro();
    static void SetRobotPro(int value);
    static int GetHarvestor();
    static void SetHarvestor(int value);
    static int GetHarvestorPro();
    static void SetHarvestorPro(int value);
    // 1 = pro tractor bought with coins; default 0.
    static int GetTractor();
    static void SetTractor(int value);
    static int GetProTractor();
    static void SetProTractor(int value);

    // Master volume 0..1; default 1.
    static float GetSound();
    static void SetSound(float value);
    // Graphics quality level: 1 low, 3 medium, 6 high; default 6.
    static int GetGameQuality();
    static void SetGameQuality(int value);
    // Steering scheme: 0 arrow buttons, 1 tilt, 2 steering wheel; default 0.
    static int GetControlls();
    static void SetControlls(int value);
    // 1 = privacy policy accepted; default 0.
    static int GetPrivacyPolicy();
    static void SetPrivacyPolicy(int value);
    // 1 = stop offering the rate panel; default 0.
    static int GetRateUs();
    static void SetRateUs(int value);
    // 1 = the player has left gameplay through the HUD's home button; default 0.
    static int GetOnceTime();
    static void SetOnceTime(int value);
    // 1 = the hand-gesture hints were dismissed; default 0.
    static int GetGestures();
    static void SetGestures(int value);
    static int GetExperiance();
    static void SetExperiance(int value);
    static int GetSignalRed();
    static void SetSignalRed(int value);

    // Deletes every saved key, so every getter is back at its default.
    static void DeleteAll();
};

} // namespace tf
