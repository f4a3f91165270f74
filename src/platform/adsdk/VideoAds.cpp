/*
 * Runs the video placements of the current engine as a cycle: Initialize creates and loads them,
 * Show takes a ready one, and the overlay's close callback reports the result and loads it again.
 * Before Initialize there are no placements, so IsReady is false and Show reports Failed.
 */
#include "platform/adsdk/VideoAds.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"
#include "platform/engine/Engine.h"

namespace tf {

VideoAds& VideoAds::Of(Engine& engine) {
    if (VideoAds* v = engine.GetModule<VideoAds>()) return *v;
    return engine.AddModule<VideoAds>();
}

void VideoAds::Initialize(const std::string& gameId, bool testMode) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.video);
    VideoAds& video = Of(Engine::Get());
    video.gameId_ = gameId;
    video.testMode_ = testMode;
    ++video.initializeCount_;
    if (video.placements_.empty()) {
        video.placements_[kDefaultPlacement].rewarded = false;
        video.placements_[kRewardedPlacement].rewarded = true;
    }
    // A second start-up keeps what is loaded or loading.
    for (auto& [id, placement] : video.placements_)
        if (placement.slot.state() == AdLoadSlot::State::Empty) video.Load(placement);
}

bool VideoAds::IsReady(const std::string& placementId) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.video);
    Placement* p = Of(Engine::Get()).Find(placementId);
    return p && p->slot.ready();
}

void VideoAds::Show(const std::string& placementId, ShowOptions options) {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.video);
    VideoAds& video = Of(Engine::Get());
    // The result is posted, so even an immediate failure reaches the callback after Show has
    // returned; an empty callback posts nothing.
    auto report = [&sdk, callback = std::move(options.resultCallback)](VideoAdResult result) {
        if (callback) sdk.Post([callback, result] { callback(result); });
    };
    Placement* p = video.Find(placementId);
    if (!p || !p->slot.ready() || sdk.overlay().showing()) {
        report(VideoAdResult::Failed);
        return;
    }
    p->slot.Take();
    HouseAd ad;
    ad.kind = HouseAdKind::Video;
    ad.network = "Video network";
    ad.rewarded = p->rewarded;
    ad.seconds = sdk.config.videoSeconds;
    // p points into a std::map, whose elements stay put when others are added; erasing the
    // placement while its video is up would leave p dangling. The result is only posted, so the
    // reload starts before the callback runs.
    ad.onClosed = [&video, p, report](HouseAdEnd end) {
        report(end == HouseAdEnd::Skipped ? VideoAdResult::Skipped : VideoAdResult::Finished);
        video.Load(*p);
    };
    sdk.overlay().Show(std::move(ad));
}

VideoAds::Placement* VideoAds::Find(const std::string& placementId) {
    auto it = placements_.find(placementId.empty() ? kDefaultPlacement : placementId);
    return it == placements_.end() ? nullptr : &it->second;
}

void VideoAds::Load(Placement& placement) {
    const AdNetworkFill& fill = AdSdk::Current().config.video;
    // With no callbacks passed, readiness is learned by asking IsReady. The unrewarded placement
    // uses the interstitial fill, though it too shows a video.
    placement.slot.Load(placement.rewarded ? fill.rewarded : fill.interstitial, nullptr, nullptr);
}

} // namespace tf
