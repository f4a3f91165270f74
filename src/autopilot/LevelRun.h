#pragma once
// LevelRun: plays one level of the gameplay scene with the autopilot, as fast as the machine allows, and
// reports how it ended: the outcome, the time used of the time allowed, and the saved coins and unlock.
#include "autopilot/Autopilot.h"

#include <functional>
#include <string>

namespace tf {

class Engine;

struct LevelRunOptions {
    int level = 1;
    std::string mode = "challange"; // or "free"
    bool coinMode = false;          // free drive with coins to collect
    AutopilotGoal goal = AutopilotGoal::Complete;
    int gameplayScene = 2; // build index of the gameplay scene
    std::string continueButton = "ContinueButton";
    std::string rateLaterButton = "RateLaterButton";
    std::string flyButton = "FlyButton";
    float step = 0.02f; // seconds a frame
    // Asked before each frame of the run with the frames played so far; false ends the run there (a picture
    // of a level in progress). Empty: the run goes on until it ends.
    std::function<bool(int frame)> beforeFrame;
};

struct LevelRunReport {
    RunOutcome outcome = RunOutcome::Running; // Running: the run did not end in the time it may take
    float timeUsed = 0.f;                     // seconds of the level's clock
    float timeAllowed = 0.f;
    int coins = 0;       // the saved balance afterwards
    int unlockLevel = 0; // the saved highest unlocked level afterwards
    std::string failStatement;
    int frames = 0;
};

// Saves the run's choice the way the menu does ("LEVEL", "Mode", "CoinMode", the crop mode), loads the
// gameplay scene on engine (whose scenes must be registered) and plays it at the fixed step until
// an ending shows, or the clock has long run out.
LevelRunReport PlayLevel(Engine& engine, const LevelRunOptions& options);

const char* OutcomeName(RunOutcome outcome);
// One line: outcome, time used and allowed, saved coins and "UNLOCKLEVEL".
std::string FormatReport(const LevelRunOptions& options, const LevelRunReport& report);

} // namespace tf
