#pragma once
// Adscaller_Qor: an ad placement on a screen's panel. Each time the panel is shown it checks the connection
// and shows an interstitial by its placement's rule: AdMob on the main menu and the selection screen, a
// fixed fallback order on the pause panel, the remotely set priority order at game end.
#include "platform/engine/Script.h"

namespace tf {

class Ping;

class Adscaller_Qor : public Script {
public:
    enum class AdLocation { MainMenu = 0, Selection = 1, Pause = 2, GameEnd = 3 };

    AdLocation adLocation = AdLocation::MainMenu;
    // Priority slot being tried; back to 0 once an attempt shows an ad.
    int count = 0;

    void WaitToAdLoad();
    // The connectivity check's answer; the probe is not looked at.
    void InternetResponce(bool resp, Ping& probe);
    void AdsCall();
    void ShowMainMenuAd();
    void ShowSelectionAd();
    void ShowPauseAd();
    void AdSequence();
    void AdCallMnager(int adnum);
    void AdmobInterstitail();
    void VideoNetworkInterstitial();
    void ApplovinInterstial();

protected:
    void OnEnable() override;

private:
    // After an attempt found its network not ready: the next slot, while there is one.
    void NextSlot();
};

} // namespace tf
