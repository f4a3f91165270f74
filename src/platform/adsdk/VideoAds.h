#pragma once
// VideoAds: the video-ad network's stand-in on the current engine: placements that load after
// initialisation, report readiness and show a video with a result.
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/engine/EngineModule.h"

#include <functional>
#include <map>
#include <string>

namespace tf {

class Engine;

// How a shown video ended.
enum class VideoAdResult { Failed = 0, Skipped = 1, Finished = 2 };

// What a show asks for besides the placement.
struct ShowOptions {
    std::function<void(VideoAdResult)> resultCallback;
};

// Placements: the default one (kDefaultPlacement, a skippable video) and kRewardedPlacement; both load
// when the network is initialised and again after each show. The result reaches the callback on the main
// thread at the frame after the video closed; a show of a placement that is not ready fails.
class VideoAds final : public EngineModule {
public:
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    // The engine's network state, added on first use.
    static VideoAds& Of(Engine& engine);

    static void Initialize(const std::string& gameId, bool testMode = false);
    // An empty placement is the default one.
    static bool IsReady(const std::string& placementId = "");
    static void Show(const std::string& placementId = "", ShowOptions options = {});

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    int initializeCount() const { return initializeCount_; }

private:
    struct Placement {
        AdLoadSlot slot;
        bool rewarded = false;
    };
    Placement* Find(const std::string& placementId);
    void Load(Placement& placement);

    std::string gameId_;
    bool testMode_ = false;
    int initializeCount_ = 0;
    std::map<std::string, Placement> placements_;
};

} // namespace tf
