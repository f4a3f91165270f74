#pragma once
// A fresh engine with the ad networks' stand-ins: their machinery, the house-ad overlay, and frames of
// real time to let loads finish.
#include "common/EngineFixture.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"

namespace tf::test {

class AdSdkFixture : public EngineFixture {
protected:
    AdSdk& sdk() { return AdSdk::Of(*engine); }
    HouseAdOverlay& overlay() { return sdk().overlay(); }
    // Long enough for a default load (1 s) and the frame that delivers its event.
    void LetLoadsFinish() { StepSeconds(1.1f); }
    // Runs a house video to its end.
    void WatchVideo() { StepSeconds(sdk().config.videoSeconds + 0.1f); }
};

} // namespace tf::test
