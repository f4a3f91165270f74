/*
 * Asks the connectivity checker for a verdict when the object is enabled, then picks an
 * interstitial once the reply comes in. A good reply runs the rule for adLocation; a bad one tries
 * AdMob first and goes on into the priority slots from there. The slot methods call each other in
 * a circle through NextSlot, with count as their shared position, until a network is ready or the
 * slots run out.
 */
#include "ads/Adscaller_Qor.h"

#include "ads/AdMob_Qor.h"
#include "ads/AdsIds_Qor.h"
#include "ads/CatchAdFailure.h"
#include "ads/CheckInternetPing_Qor.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/Network.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void Adscaller_Qor::OnEnable() { WaitToAdLoad(); }

void Adscaller_Qor::WaitToAdLoad() {
    if (!Network::IsReachable()) return;
    CheckInternetPing_Qor* checker = CheckInternetPing_Qor::_instance.get();
    if (!checker) {
        Log::Error("No connectivity checker: the ad placement shows nothing");
        return;
    }
    // The reply can come frames later, when the panel may be gone, so the lambda holds a Ref and
    // looks the placement up again. If the checker is already busy it drops the request, and this
    // showing gets no ad.
    checker->CheckInternetConnection([self = Ref<Adscaller_Qor>(this)](bool resp, Ping& probe) {
        if (Adscaller_Qor* placement = self.get()) placement->InternetResponce(resp, probe);
    });
}

void Adscaller_Qor::InternetResponce(bool resp, Ping&) {
    if (resp) AdsCall();
    else AdmobInterstitail();
}

void Adscaller_Qor::AdsCall() {
    switch (adLocation) {
    case AdLocation::MainMenu:
        // The counter is shared by all placements: at 0 the menu only raises it to 1 and shows
        // nothing, and the next visit finds 1 and tries an ad. A selection or game-end pass raises
        // it too.
        if (AdsIds_Qor::adsCount > 0) ShowMainMenuAd();
        else AdsIds_Qor::adsCount = 1;
        break;
    case AdLocation::Selection:
        ++AdsIds_Qor::adsCount;
        ShowSelectionAd();
        break;
    case AdLocation::Pause: ShowPauseAd(); break;
    case AdLocation::GameEnd:
        engine().store().SetInt("AdsShow", 1);
        AdSequence();
        ++AdsIds_Qor::adsCount;
        break;
    }
}

void Adscaller_Qor::ShowMainMenuAd() {
    CatchAdFailure(
        [] {
            if (AdMob_Qor::IsInterstitialReady()) AdMob_Qor::ShowInterstitial();
        },
        AdFailureLog::Exception);
}

void Adscaller_Qor::ShowSelectionAd() { ShowMainMenuAd(); }

void Adscaller_Qor::ShowPauseAd() {
    CatchAdFailure(
        [] {
            if (VideoAds::IsReady()) {
                VideoAds::Show();
            } else if (AppLovin::HasPreloadedInterstitial()) {
                AppLovin::ShowInterstitial();
            } else {
                // Requests an ad for a later pause; AdMob is the fallback for this one.
                AppLovin::PreloadInterstitial();
                if (AdMob_Qor::IsInterstitialReady()) AdMob_Qor::ShowInterstitial();
            }
        },
        AdFailureLog::Exception);
}

void Adscaller_Qor::AdSequence() {
    CatchAdFailure([&] {
        // With AdPriority0 at 2 and AdPriority1 at 1, count 0 tries the video network and, if that
        // is not ready, count 1 tries AdMob. A count of 4 matches no slot and ends the chain.
        switch (count) {
        case 0: AdCallMnager(AdsIds_Qor::AdPriority0); break;
        case 1: AdCallMnager(AdsIds_Qor::AdPriority1); break;
        case 2: AdCallMnager(AdsIds_Qor::AdPriority2); break;
        case 3: AdCallMnager(AdsIds_Qor::AdPriority3); break;
        default: break;
        }
    });
}

void Adscaller_Qor::AdCallMnager(int adnum) {
    CatchAdFailure([&] {
        switch (adnum) {
        case 0:
        case 1: AdmobInterstitail(); break;
        case 2: VideoNetworkInterstitial(); break;
        case 3: ApplovinInterstial(); break;
        default: break;
        }
    });
}

void Adscaller_Qor::AdmobInterstitail() {
    CatchAdFailure([&] {
        if (AdMob_Qor::IsInterstitialReady()) {
            AdMob_Qor::ShowInterstitial();
            // Reached only if the show call did not throw; after a failure count keeps its slot.
            count = 0;
        } else {
            NextSlot();
        }
    });
}

void Adscaller_Qor::VideoNetworkInterstitial() {
    CatchAdFailure([&] {
        if (VideoAds::IsReady()) {
            VideoAds::Show();
            count = 0;
        } else {
            NextSlot();
        }
    });
}

void Adscaller_Qor::ApplovinInterstial() {
    CatchAdFailure([&] {
        if (AppLovin::HasPreloadedInterstitial()) {
            AppLovin::ShowInterstitial();
            count = 0;
        } else {
            AppLovin::PreloadInterstitial();
            NextSlot();
        }
    });
}

void Adscaller_Qor::NextSlot() {
    if (count > 3) return;
    // Must be raised before the call, or AdSequence would try the same slot again without end.
    ++count;
    AdSequence();
}

} // namespace tf
