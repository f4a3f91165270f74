#pragma once
// BannerView: a banner of the AdMob-style stand-in, drawn as a house-ad strip once it has loaded.
#include "platform/adsdk/AdEventArgs.h"
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSize.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace tf {

class SceneObject;

// The strip is its own canvas (object "HouseAdBanner", kept across scene loads) under the overlay.
// Events come on the main thread at the frame after they happen; Destroy removes the strip and drops
// a pending load's result.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static constexpr int kSortOrder = 900;

    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    ui::UiEvent<> OnAdLoaded;
    ui::UiEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    ui::UiEvent<> OnAdOpening;
    ui::UiEvent<> OnAdClosed;
    ui::UiEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    void Hide();
    void Show();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    const AdSize& adSize() const { return size_; }
    AdPosition position() const { return position_; }
    bool destroyed() const { return destroyed_; }
    // Whether the strip is up on screen now.
    bool visible() const;
    // Where the strip lies in the reference canvas.
    ui::Rect rect() const;

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
    void ShowStrip();
    void RemoveStrip();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    AdLoadSlot slot_;
    Ref<SceneObject> strip_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

} // namespace tf
