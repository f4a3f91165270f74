/*
 * Loads a native ad by running a slot through its delay and then raising an event with a generated
 * picture ad. LoadAd chooses the fill settings and gives the slot two callbacks, and both go
 * through AdSdk::Post, so listeners hear the result at the start of a later frame. The callbacks
 * hold the loader weakly: one that its owners have released gets no event.
 */
#include "platform/adsdk/AdLoader.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/UnifiedNativeAd.h"
#include "platform/render/Texture2D.h"

#include <cstdint>

namespace tf {
namespace {

// A flat picture with a lighter band, so the ad's image reads as one on screen.
std::shared_ptr<Texture2D> Picture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>((y * width + x) * 4);
            // With 36 rows the bounds are 12 and 24, both left out, so rows 13 to 23 form the
            // band.
            const bool band = y > height / 3 && y < height * 2 / 3;
            rgba[i] = band ? 240 : r;
            rgba[i + 1] = band ? 200 : g;
            rgba[i + 2] = band ? 60 : b;
            rgba[i + 3] = 255;
        }
    return std::make_shared<Texture2D>(width, height, rgba);
}

std::shared_ptr<UnifiedNativeAd> HouseNativeAd(int images) {
    std::vector<std::shared_ptr<Texture2D>> pictures;
    for (int i = 0; i < images; ++i) pictures.push_back(Picture(64, 36, 40, 110, 30));
    return std::make_shared<UnifiedNativeAd>("Tractor Farm Pro", "Bigger fields, stronger tractors, new crops.",
                                             "Install", std::move(pictures), Picture(16, 16, 30, 120, 200));
}

} // namespace

std::shared_ptr<AdLoader> AdLoader::Builder::Build() const {
    // The constructor is private, which rules out make_shared; LoadAd needs a shared owner for
    // weak_from_this.
    return std::shared_ptr<AdLoader>(new AdLoader(adUnitId_, unifiedNative_));
}

void AdLoader::LoadAd(const AdRequest&) {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    AdFill fill = AdLoadSlot::FillFor(sdk.config.adMob.native, adUnitId_);
    // A loader built without ForUnifiedNativeAd still waits out the configured delay, then fails
    // through the usual event.
    if (!unifiedNative_) fill = {false, fill.loadDelay, "No ad format requested"};
    const int images = sdk.config.nativeImages;
    std::weak_ptr<AdLoader> weak = weak_from_this();
    slot_.Load(
        fill,
        [weak, &sdk, images] {
            if (auto self = weak.lock()) self->slot_.Take();
            sdk.Post([weak, images] {
                if (auto self = weak.lock()) self->OnUnifiedNativeAdLoaded.Invoke({HouseNativeAd(images)});
            });
        },
        [weak, &sdk](const std::string& message) {
            sdk.Post([weak, message] {
                if (auto self = weak.lock()) self->OnAdFailedToLoad.Invoke({message});
            });
        });
}

} // namespace tf
