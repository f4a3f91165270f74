#pragma once
// A headless game for the autopilot: the game's own scenes registered, no network (the finish completes
// without the rate offer unless a test turns it on), and addresses to open recorded instead of opened.
#include "autopilot/LevelRun.h"
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "platform/net/NetModule.h"
#include "platform/store/SettingsStore.h"

#include <string>
#include <vector>

namespace tf::test {

class AutopilotFixture : public EngineFixture {
protected:
    AutopilotFixture() {
        content::RegisterGameScenes(engine->scenes());
        NetModule& net = NetModule::Of(*engine);
        net.reachable = false;
        net.openUrlHook = [this](const std::string& url) { openedUrls.push_back(url); };
    }

    static LevelRunOptions Options(int level, AutopilotGoal goal = AutopilotGoal::Complete,
                                   const std::string& mode = "challange") {
        LevelRunOptions o;
        o.level = level;
        o.goal = goal;
        o.mode = mode;
        o.continueButton = content::HudButtons::kContinue;
        o.rateLaterButton = content::HudButtons::kRateLater;
        o.flyButton = content::HudButtons::kFly;
        return o;
    }

    LevelRunReport Play(const LevelRunOptions& options) { return PlayLevel(*engine, options); }

    std::vector<std::string> openedUrls;
};

} // namespace tf::test
