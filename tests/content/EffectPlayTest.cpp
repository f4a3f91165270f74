// Played through by the autopilot, each task's effect shows up while its work goes on, not before it starts,
// and at low quality no effect emits at all.
#include "autopilot/AutopilotFixture.h"
#include "mission/MissionGuide.h"
#include "mission/PathsOfLevels.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <string>

namespace tf::test {
namespace {

class EffectPlay : public AutopilotFixture {
protected:
    int Alive(const std::string& name) const {
        int n = 0;
        for (ParticleSystem* p : ParticleSystem::All(*engine))
            if (name.empty() || p->gameObject()->name == name) n += p->particleCount();
        return n;
    }
};

TEST_F(EffectPlay, EachTasksEffectRunsWithItsWork) {
    struct Case {
        int level;
        const char* effect;
        int lead; // frames it may start before the first patch is worked (the field's zone reaches past the
                  // patches); -1: the level counts no patches
    };
    const Case cases[] = {{1, "PlaningDust", 1},  {2, "DustLeft", 50},  {3, "FallingSeeds", 1}, {4, "WaterSpray", 1},
                          {5, "SprayEffect", 50}, {7, "StrawSpout", 1}, {8, "WheatChute", -1},  {10, "FoamJet", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + c.effect);
        LevelRunOptions options = Options(c.level);
        int firstWork = -1, firstEffect = -1, most = 0;
        options.beforeFrame = [&](int frame) {
            const PathsOfLevels* record = SavedLevelRecord();
            if (firstWork < 0 && record && record->ValOfPatch < record->TotalPatch) firstWork = frame;
            const int alive = Alive(c.effect);
            if (firstEffect < 0 && alive > 0) firstEffect = frame;
            most = std::max(most, alive);
            return true;
        };
        const LevelRunReport report = Play(options);
        EXPECT_EQ(report.outcome, RunOutcome::Complete);
        EXPECT_GT(most, 3);
        if (c.lead >= 0) {
            ASSERT_GE(firstWork, 0);
            EXPECT_GE(firstEffect, firstWork - c.lead) << "nothing before the work starts";
        }
    }
}

TEST_F(EffectPlay, NoEffectEmitsAtLowQuality) {
    for (int level : {3, 10}) {
        SCOPED_TRACE(level);
        LevelRunOptions options = Options(level);
        int most = 0;
        options.beforeFrame = [&](int) {
            QualitySettings::SetQualityLevel(1);
            most = std::max(most, Alive(""));
            return true;
        };
        EXPECT_EQ(Play(options).outcome, RunOutcome::Complete);
        EXPECT_EQ(most, 0);
    }
}

} // namespace
} // namespace tf::test
