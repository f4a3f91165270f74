/*
 * Shows a banner as a small canvas of its own once its load has filled, and passes load results
 * and clicks on as events. LoadAd starts the slot, whose success builds the strip at once and
 * posts OnAdLoaded for later, so the strip normally exists when the handler runs. Hide and Show
 * work before or after the load, because the wish is kept in hidden_. Destroy is final: nothing
 * clears destroyed_, and later loads return without an event.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {
constexpr Color kStrip{0.12f, 0.12f, 0.14f, 0.95f};
} // namespace

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

// Calls RemoveStrip and not Destroy, which can raise AdSdkError; an exception leaving a destructor
// would end the program.
BannerView::~BannerView() { RemoveStrip(); }

void BannerView::LoadAd(const AdRequest&) {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    if (destroyed_) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    slot_.Load(
        AdLoadSlot::FillFor(sdk.config.adMob.banner, adUnitId_),
        [weak, &sdk] {
            if (auto self = weak.lock()) self->ShowStrip();
            sdk.Post([weak] {
                // Destroy may come between posting and running, so the flag is tested again here.
                if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdLoaded.Invoke();
            });
        },
        [weak, &sdk](const std::string& message) {
            sdk.Post([weak, message] {
                if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdFailedToLoad.Invoke({message});
            });
        });
}

void BannerView::Hide() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    // Remembered even without a strip, so that one built by a load still under way starts hidden.
    hidden_ = true;
    if (SceneObject* s = strip_.get()) s->SetActive(false);
}

void BannerView::Show() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    hidden_ = false;
    if (SceneObject* s = strip_.get()) s->SetActive(true);
}

void BannerView::Destroy() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    destroyed_ = true;
    slot_.Clear();
    RemoveStrip();
}

bool BannerView::visible() const {
    const SceneObject* s = strip_.get();
    return s && s->activeSelf();
}

ui::Rect BannerView::rect() const {
    // Density-independent pixels to window pixels to the reference canvas.
    const float scale = MobileAds::Utils::GetDeviceScale();
    // In a window twice the reference size both ways, toX and toY are 0.5; at a device scale of 2
    // a 320 x 50 banner then covers 320 x 50 reference units.
    const float toX = ui::Canvas::kReferenceWidth / static_cast<float>(Screen::width());
    const float toY = ui::Canvas::kReferenceHeight / static_cast<float>(Screen::height());
    // A full-width size reports 0, so it takes the reference width directly, with no scaling. Its
    // height is still scaled.
    const float w = size_.type() == AdSize::Type::FullWidth ? ui::Canvas::kReferenceWidth
                                                            : static_cast<float>(size_.Width()) * scale * toX;
    const float h = static_cast<float>(size_.Height()) * scale * toY;
    const float centreX = (ui::Canvas::kReferenceWidth - w) / 2.f;
    const float bottom = ui::Canvas::kReferenceHeight - h;
    switch (position_) {
    case AdPosition::Top: return {centreX, 0.f, w, h};
    case AdPosition::Bottom: return {centreX, bottom, w, h};
    case AdPosition::TopLeft: return {0.f, 0.f, w, h};
    case AdPosition::TopRight: return {ui::Canvas::kReferenceWidth - w, 0.f, w, h};
    case AdPosition::BottomLeft: return {0.f, bottom, w, h};
    case AdPosition::BottomRight: return {ui::Canvas::kReferenceWidth - w, bottom, w, h};
    case AdPosition::Center: return {centreX, (ui::Canvas::kReferenceHeight - h) / 2.f, w, h};
    }
    // Each named position has returned by now; this covers a value outside the enum and treats it
    // as Bottom.
    return {centreX, bottom, w, h};
}

void BannerView::ShowStrip() {
    // A second fill while the strip is up keeps that strip and only raises OnAdLoaded again.
    if (destroyed_ || strip_) return;
    Engine& engine = Engine::Get();
    AdSdk& sdk = AdSdk::Of(engine);
    auto batch = engine.BatchActivation();
    SceneObject* root = engine.CreateObject("HouseAdBanner");
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortOrder = kSortOrder;
    // Keys and the pad play the game under a banner: Enter must never open the ad.
    canvas->pointerOnly = true;
    // Read once per strip, so the window size and device scale of this moment set its place.
    const ui::Rect r = rect();
    SceneObject* face = root->CreateChild("HouseAdBannerFace");
    auto* image = face->AddComponent<ui::Image>();
    image->SetRect(r.x, r.y, r.width, r.height);
    image->color = kStrip;
    auto* label = face->CreateChild("Caption")->AddComponent<ui::Text>();
    label->Stretch();
    label->text = "Ad  -  Play the pro season!";
    label->fontSize = 18;
    // The caption covers the whole face, so it must let clicks through to the button.
    label->raycastTarget = false;
    std::weak_ptr<BannerView> weak = weak_from_this();
    // The button holds the view weakly, so the strip does not keep its owner alive. When the
    // posted click runs, self keeps the view in being through all three events, even if a handler
    // drops the last outside reference.
    face->AddComponent<ui::Button>()->onClick.AddListener([weak, &sdk] {
        sdk.Post([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            self->OnAdOpening.Invoke();
            self->OnAdLeavingApplication.Invoke();
            self->OnAdClosed.Invoke();
        });
    });
    root->SetActive(!hidden_);
    engine.DontDestroyOnLoad(root);
    strip_ = root;
}

void BannerView::RemoveStrip() {
    // The object may be gone already, in which case only the reference is cleared.
    if (SceneObject* s = strip_.get()) s->engine().Destroy(s);
    strip_.reset();
}

} // namespace tf
