#pragma once
// HudAdHooks: the banner requests the gameplay HUD and its result panels make of the ad layer.
// The ad adapters install the calls; until they do, a request does nothing.
#include <functional>

namespace tf {

class HudAdHooks {
public:
    // Shows a fresh banner (the HUD's first frame).
    static inline std::function<void()> requestBanner;
    // Removes the banner (the last step of every way out of the gameplay scene); must be harmless with none up.
    static inline std::function<void()> destroyBanner;

    static void RequestBanner() {
        if (requestBanner) requestBanner();
    }
    static void DestroyBanner() {
        if (destroyBanner) destroyBanner();
    }
    static void Reset() {
        requestBanner = nullptr;
        destroyBanner = nullptr;
    }
};

} // namespace tf
