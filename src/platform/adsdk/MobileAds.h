#pragma once
// MobileAds: start-up and device values of the AdMob-style network's stand-in on the current engine.
#include "platform/engine/EngineModule.h"

#include <string>

namespace tf {

class Engine;

class MobileAds final : public EngineModule {
public:
    // The engine's network state, added on first use.
    static MobileAds& Of(Engine& engine);

    // Whether the app pauses while an ad covers it (recorded; the desktop never leaves the app).
    static void SetiOSAppPauseOnBackground(bool pause);
    static void Initialize(const std::string& appId);

    // Device values for sizing banners.
    class Utils {
    public:
        // Device pixels per density-independent pixel (adsdk.json "deviceScale", 1 on the desktop).
        static float GetDeviceScale();
    };

    // Width in pixels of the part of the screen that nothing covers: adsdk.json "safeAreaWidth" when set,
    // else the window's width. 0 means the device reports no safe area.
    static int SafeAreaWidth();

    int initializeCount() const { return initializeCount_; }
    const std::string& appId() const { return appId_; }
    bool pauseOnBackground() const { return pauseOnBackground_; }

private:
    std::string appId_;
    int initializeCount_ = 0;
    bool pauseOnBackground_ = false;
};

} // namespace tf
