// The autopilot drives with the arrow buttons whatever steering the player chose, and leaves the choice saved.
#include "autopilot/AutopilotFixture.h"
#include "mission/UIManagerObject.h"
#include "platform/packages/DriveControls.h"

#include <string>

namespace tf::test {
namespace {

TEST_F(AutopilotFixture, CompletesTractorAndRobotLevelsWithTiltOrWheelChosen) {
    for (int scheme : {1, 2}) {
        for (int level : {1, 5}) { // a tractor level and a robot level
            SCOPED_TRACE("Controls " + std::to_string(scheme) + ", level " + std::to_string(level));
            content::ResetGameStatics();
            engine->store().DeleteAll();
            PrefsManager::SetControlls(scheme);
            const LevelRunReport report = Play(Options(level));
            EXPECT_EQ(report.outcome, RunOutcome::Complete) << FormatReport(Options(level), report);
            EXPECT_EQ(PrefsManager::GetControlls(), scheme);
            const auto* controls = UIManagerObject::instance->driveControlsCanvas->GetComponent<DriveControls>();
            EXPECT_TRUE(controls->left->gameObject()->activeSelf());
            EXPECT_FALSE(controls->wheel->gameObject()->activeSelf());
            EXPECT_FALSE(controls->tilt->gameObject()->activeSelf());
        }
    }
}

} // namespace
} // namespace tf::test
