#pragma once
// AdSdk: the machinery the ad networks' stand-ins share on one engine: their fill settings, loads that
// finish after real seconds, events raised for the next frame, and the full-screen house-ad overlay.
#include "platform/adsdk/AdSdkConfig.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tf {

class Engine;
class HouseAdOverlay;

class AdSdk final : public EngineModule {
public:
    // The engine's machinery, created on first use with the data folder's adsdk.json.
    static AdSdk& Of(Engine& engine);
    // Of the current engine.
    static AdSdk& Current();

    AdSdk(Engine& engine, AdSdkConfig config);
    ~AdSdk() override;

    // Fill behaviour; tests change it directly. A load uses the values of the moment it starts.
    AdSdkConfig config;

    // Raises an event: it runs on the main thread at the start of the next frame. Callable from any thread.
    void Post(std::function<void()> event);
    // Runs work on the main thread once seconds of real time have passed (a load finishing); work that
    // falls due in a frame runs at its start, after that frame's events.
    void After(float seconds, std::function<void()> work);
    // The house-ad overlay, built on first use and kept across scene loads.
    HouseAdOverlay& overlay();
    // Raises AdSdkError with the network's error while one is configured.
    static void ThrowIfUnavailable(const AdNetworkFill& network);

    size_t pendingWork() const { return work_.size(); }

    void FrameBegin() override;

private:
    struct Timed {
        double due;
        std::uint64_t order;
        std::function<void()> work;
    };

    Engine& engine_;
    std::mutex eventsMutex_;
    std::vector<std::function<void()>> events_;
    std::vector<Timed> work_;
    std::uint64_t nextOrder_ = 0;
    Ref<HouseAdOverlay> overlay_;
};

} // namespace tf
