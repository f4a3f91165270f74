/*
 * Builds the objects that carry advertising: services that outlive a scene, and the placements,
 * reward button and native panel attached to screens. MakeAdServices copies the configuration into
 * the identifiers component, and HasAdServices later looks for that component to tell whether the
 * set exists. MakeAdServices makes no such check itself, so callers ask HasAdServices first.
 */
#include "content/AdPrefabs.h"

#include "ads/AdMob_Qor.h"
#include "ads/AdsIds_Qor.h"
#include "ads/CheckInternetPing_Qor.h"
#include "ads/Lovin_Qor.h"
#include "ads/Native_AdsController.h"
#include "ads/RewardedAdsController.h"
#include "ads/VideoRewardPanel.h"
#include "content/AdsConfig.h"
#include "content/WidgetPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace tf::content {
namespace {

template <class T>
T* KeptService(Engine& engine, std::string name) {
    SceneObject* object = engine.CreateObject(std::move(name));
    engine.DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

// The picture takes no pointer input, so it cannot block a click meant for something beneath it.
ui::RawImage* MakePicture(SceneObject* parent, std::string name, const ui::Rect& rect) {
    auto* picture = parent->CreateChild(std::move(name))->AddComponent<ui::RawImage>();
    picture->SetRect(rect.x, rect.y, rect.width, rect.height);
    picture->raycastTarget = false;
    return picture;
}

} // namespace

void MakeAdServices(Engine& engine, const AdsConfig& config) {
    // The batch lives until the function returns, so every service is added and its fields are
    // filled before it closes.
    auto batch = engine.BatchActivation();
    auto* ids = KeptService<AdsIds_Qor>(engine, "AdsIds_Qor");
    ids->bannerPosition = config.bannerPosition;
    ids->bannerSize = config.bannerSize;
    ids->adAppId = config.adAppId;
    ids->adMobBanner = config.adMobBanner;
    ids->adMobInterstitial = config.adMobInterstitial;
    ids->adMobRewarded = config.adMobRewarded;
    ids->adMobNative = config.adMobNative;
    ids->applovinSdkKey = config.applovinSdkKey;
    ids->videoNetworkId = config.videoNetworkId;
    // The test device id is a static of AdMob_Qor, not a field of the identifiers, and is set
    // before that adapter is added.
    AdMob_Qor::testDeviceId = config.testDeviceId;

    KeptService<CheckInternetPing_Qor>(engine, "CheckInternetPing_Qor")->pingAddress = config.pingAddress;
    KeptService<AdMob_Qor>(engine, "AdMob_Qor");
    KeptService<Lovin_Qor>(engine, "Lovin_Qor");
    KeptService<RewardedAdsController>(engine, "RewardedAdsController");
}

// The identifiers component stands for the whole set, since MakeAdServices creates it first.
bool HasAdServices(const Engine& engine) { return engine.FindObjectOfType<AdsIds_Qor>(true) != nullptr; }

Adscaller_Qor* AddAdPlacement(SceneObject* panel, Adscaller_Qor::AdLocation location) {
    auto batch = panel->engine().BatchActivation();
    auto* placement = panel->AddComponent<Adscaller_Qor>();
    placement->adLocation = location;
    return placement;
}

ui::Button* MakeDoubleCoinsButton(SceneObject* panel, const ui::Rect& rect) {
    // The reward component sits on the panel, and the button only passes it the reward kind.
    auto* video = panel->AddComponent<VideoRewardPanel>();
    ui::Button* button = MakeButton(panel, "DoubleCoinsButton", "Double Coins", rect);
    button->onClick.AddListener(video, &VideoRewardPanel::RewardedAd, kDoubleCoinsVideoKind);
    return button;
}

Native_AdsController* MakeNativeAdPanel(SceneObject* parent, const ui::Rect& rect) {
    auto batch = parent->engine().BatchActivation();
    SceneObject* holder = parent->CreateChild("NativeAd");
    // The controller sits on the holder, not on the panel that starts hidden, so hiding the panel
    // leaves the controller's object active.
    auto* native = holder->AddComponent<Native_AdsController>();
    SceneObject* panel = MakePanel(holder, "NativeAdPanel", rect, MenuPalette::panel, false);
    native->nativePanel = panel;
    // A 16:9 picture on the left, the texts beside it, the call-to-action on the right.
    const float pictureWidth = (rect.height - 20.f) * 16.f / 9.f * 0.6f;
    // For a 640 by 160 panel the width is 140 * 16 / 9 * 0.6, about 149, and the height 84.
    native->mainImage = MakePicture(panel, "NativeAdImage", {10.f, 10.f, pictureWidth, pictureWidth * 9.f / 16.f});
    const float textX = pictureWidth + 20.f;
    // The 170 holds the 150 wide button, its 10 margin and a 10 gap: at width 640 the text runs
    // from about 169 to 470 and the button starts at 480.
    const float textWidth = rect.width - textX - 170.f;
    native->headline = MakeLabel(panel, "NativeAdHeadline", "", {textX, 10.f, textWidth, 40.f}, 24);
    native->mainBodyText = MakeLabel(panel, "NativeAdBody", "", {textX, 55.f, textWidth, rect.height - 65.f}, 18);
    ui::Button* action =
        MakeButton(panel, "NativeAdCallToAction", "", {rect.width - 160.f, rect.height / 2.f - 30.f, 150.f, 60.f});
    native->text_btn = MakeLabel(action->gameObject(), "NativeAdCallToActionText", "", {0.f, 0.f, 150.f, 60.f}, 22);
    native->adChoice = MakePicture(panel, "NativeAdChoices", {rect.width - 26.f, 4.f, 22.f, 22.f});
    return native;
}

} // namespace tf::content
