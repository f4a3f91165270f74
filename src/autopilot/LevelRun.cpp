/*
 * Runs a level from saved settings to a one-line result. PlayLevel writes the preferences, loads
 * the scene, adds the autopilot, waits for the clock to be set and then steps the engine until an
 * ending shows, the callback stops it or the frame budget runs out. FormatReport turns the
 * collected figures into text.
 */
#include "autopilot/LevelRun.h"

#include "core/PrefsManager.h"
#include "mission/TimeController.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"

#include <cstdio>

namespace tf {
namespace {

// Frames the level's clock may take to start.
constexpr int kClockFrames = 10;
// Game seconds a run may go on past its clock (the time-up panel comes 2 s after the clock runs out).
constexpr float kGrace = 30.f;

// Steps the engine until the clock holds a positive time, as it may not be set right after
// loading. These frames are not counted in the report, and the result can still be null after the
// last try.
TimeController* StartedClock(Engine& engine, float step) {
    for (int i = 0; i < kClockFrames; ++i) {
        TimeController* clock = engine.FindObjectOfType<TimeController>();
        if (clock && clock->timeToCompleteLevel > 0.f) return clock;
        engine.Frame(step);
    }
    return engine.FindObjectOfType<TimeController>();
}

// What the clock was given for the run: the level's allowance, or the free-drive one.
float Allowance(const TimeController& clock, const LevelRunOptions& options) {
    if (options.mode == "free") return static_cast<float>(clock.timeForFreeCoin);
    // Levels count from 1. Level 0 would wrap to a huge index and, like a level beyond the table,
    // yields 0.
    const auto index = static_cast<size_t>(options.level - 1);
    return index < clock.timeToCompleteLevels.size() ? static_cast<float>(clock.timeToCompleteLevels[index]) : 0.f;
}

} // namespace

LevelRunReport PlayLevel(Engine& engine, const LevelRunOptions& options) {
    PrefsManager::SetCurrentLevel(options.level);
    PrefsManager::SetGameMode(options.mode);
    PrefsManager::SetCoinMode(options.coinMode ? 1 : 0);
    // Levels 1 to 10 give 0, 11 to 20 give 1, and 21 onwards give 2.
    PrefsManager::SetLevelMode(Mathf::Clamp((options.level - 1) / 10, 0, 2));
    engine.LoadScene(options.gameplayScene);
    engine.Frame(options.step);

    auto* pilot = engine.CreateObject("Autopilot")->AddComponent<Autopilot>();
    pilot->goal = options.goal;
    pilot->continueButton = options.continueButton;
    pilot->rateLaterButton = options.rateLaterButton;
    pilot->flyButton = options.flyButton;

    LevelRunReport report;
    TimeController* clock = StartedClock(engine, options.step);
    report.timeAllowed = clock ? Allowance(*clock, options) : 0.f;
    // An allowance of 120 s at a step of 0.02 s gives about 7500 frames; without a clock the grace
    // alone gives about 1500.
    const int maxFrames = static_cast<int>((report.timeAllowed + kGrace) / options.step);
    // A Ref rather than the raw pointer, since the pilot may be destroyed during a frame; the run
    // then ends and is reported as Running.
    Ref<Autopilot> alive(pilot);
    for (; report.frames < maxFrames; ++report.frames) {
        if (!alive || alive->outcome() != RunOutcome::Running) break;
        if (options.beforeFrame && !options.beforeFrame(report.frames)) break;
        engine.Frame(options.step);
    }
    report.outcome = alive ? alive->outcome() : RunOutcome::Running;
    if (clock) report.timeUsed = report.timeAllowed - Mathf::Max(0.f, clock->timeToCompleteLevel);
    report.coins = PrefsManager::GetCoinsValue();
    report.unlockLevel = PrefsManager::GetLevelLocking();
    if (report.outcome == RunOutcome::Failed) report.failStatement = MissionView(engine).FailStatement();
    return report;
}

const char* OutcomeName(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Running: return "unfinished";
    case RunOutcome::Complete: return "complete";
    case RunOutcome::Failed: return "failed";
    case RunOutcome::TimeUp: return "timeup";
    }
    return "unfinished";
}

std::string FormatReport(const LevelRunOptions& options, const LevelRunReport& report) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "outcome=%s level=%d mode=%s time_used=%.1f time_allowed=%.0f coins=%d UNLOCKLEVEL=%d",
                  OutcomeName(report.outcome), options.level, options.mode.c_str(), report.timeUsed, report.timeAllowed,
                  report.coins, report.unlockLevel);
    std::string out = line;
    if (!report.failStatement.empty()) {
        // Line breaks become a backslash and an n so the report stays on one line. The statement
        // is added outside the fixed buffer, whose size therefore does not cut it short.
        std::string statement;
        for (char c : report.failStatement) statement += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += " statement=\"" + statement + "\"";
    }
    return out;
}

} // namespace tf
