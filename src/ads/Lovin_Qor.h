#pragma once
// Lovin_Qor: starts the AppLovin network and handles its event texts: credits approved rewards, silences
// the game while its ads play, keeps an interstitial preloaded and retries failed rewarded-video loads.
#include "platform/adsdk/AppLovinListener.h"
#include "platform/engine/Script.h"

#include <string>

namespace tf {

class Lovin_Qor : public Script, public AppLovinListener {
public:
    // Handed over by AdsIds_Qor.
    static inline std::string sdkKey;
    static constexpr int kMaxRetries = 100;

    int MenuSceneName = 1; // build index of the main-menu scene
    int count = 0;         // rewarded-video load retries since the last reset

    void onAppLovinEventReceived(const std::string& ev) override;

protected:
    void Start() override;

private:
    void Reward(const std::string& ev);
};

} // namespace tf
