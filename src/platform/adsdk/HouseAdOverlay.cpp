/*
 * Draws the full-screen house ad and runs it from Show to End, one ad at a time on a panel that is
 * built once and reused. Show stores the ad with its handlers, Update counts a video down and
 * reports it watched, and Close or Skip lead to End, which hides the panel and calls onClosed.
 * Refresh brings the countdown and buttons in line with that state. Handlers are called directly,
 * inside Show, Update or a button click, so they may call back into the overlay.
 */
#include "platform/adsdk/HouseAdOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace tf {
namespace {

constexpr Color kBackdrop{0.02f, 0.03f, 0.02f, 0.94f};
constexpr Color kCard{0.16f, 0.33f, 0.12f, 1.f};
constexpr Color kButton{0.93f, 0.66f, 0.12f, 1.f};
constexpr ui::Rect kCardRect{240.f, 110.f, 800.f, 500.f};
constexpr float kCloseSide = 64.f;

ui::Image* Panel(SceneObject* parent, std::string name, const ui::Rect& rect, const Color& color) {
    auto* image = parent->CreateChild(std::move(name))->AddComponent<ui::Image>();
    image->SetRect(rect.x, rect.y, rect.width, rect.height);
    image->color = color;
    return image;
}

ui::Text* Label(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int size) {
    auto* label = parent->CreateChild(std::move(name))->AddComponent<ui::Text>();
    label->SetRect(rect.x, rect.y, rect.width, rect.height);
    label->text = std::move(text);
    label->fontSize = size;
    // Labels also serve as button captions, where they would otherwise catch the click meant for
    // the button beneath.
    label->raycastTarget = false;
    return label;
}

ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect) {
    ui::Image* face = Panel(parent, std::move(name), rect, kButton);
    Label(face->gameObject(), "Caption", std::move(caption), {0.f, 0.f, rect.width, rect.height}, 24);
    return face->gameObject()->AddComponent<ui::Button>();
}

} // namespace

HouseAdOverlay* HouseAdOverlay::Build(Engine& engine) {
    auto batch = engine.BatchActivation();
    SceneObject* root = engine.CreateObject("HouseAdOverlay");
    root->AddComponent<ui::Canvas>()->sortOrder = kSortOrder;
    auto* overlay = root->AddComponent<HouseAdOverlay>();
    Panel(root, "HouseAdBackdrop", {}, kBackdrop)->Stretch();
    SceneObject* card = Panel(root, "HouseAdCard", kCardRect, kCard)->gameObject();
    // As far from the left edge as the close button keeps it from the right, so it reads centred.
    constexpr float kTitleInset = kCloseSide + 16.f;
    // The inset is 80, so the title runs from 80 to 720 on the 800-wide card and stops 8 short of
    // the close button, which starts at 728.
    overlay->title_ =
        Label(card, "HouseAdTitle", "", {kTitleInset, 20.f, kCardRect.width - 2.f * kTitleInset, 40.f}, 22);
    Label(card, "HouseAdHeadline", "Tractor Farm", {20.f, 110.f, 760.f, 90.f}, 64);
    overlay->body_ = Label(card, "HouseAdBody", "", {20.f, 210.f, 760.f, 60.f}, 28);
    overlay->countdown_ = Label(card, "HouseAdCountdown", "", {20.f, 290.f, 760.f, 50.f}, 26);
    overlay->learnMore_ = MakeButton(card, "HouseAdLearnMore", "Learn more", {60.f, 400.f, 220.f, 70.f});
    overlay->skip_ = MakeButton(card, "HouseAdSkip", "Skip", {520.f, 400.f, 220.f, 70.f});
    overlay->close_ =
        MakeButton(card, "HouseAdClose", "X", {kCardRect.width - kCloseSide - 8.f, 8.f, kCloseSide, kCloseSide});
    overlay->learnMore_->onClick.AddListener(overlay, &HouseAdOverlay::Click);
    overlay->skip_->onClick.AddListener(overlay, &HouseAdOverlay::Skip);
    overlay->close_->onClick.AddListener(overlay, &HouseAdOverlay::Close);
    // A pad's A or B closes the ad as Escape does.
    overlay->close_->primary = overlay->close_->cancel = true;
    // Starts hidden with its title and body empty; Show fills them in and switches the panel on.
    root->SetActive(false);
    engine.DontDestroyOnLoad(root);
    return overlay;
}

bool HouseAdOverlay::Show(HouseAd ad) {
    // A refusal leaves the running ad and its handlers untouched, and none of the new ad's
    // handlers is called.
    if (showing_) return false;
    ad_ = std::move(ad);
    showing_ = true;
    // Only a video counts down; an interstitial starts at 0 and a negative length counts as 0.
    remaining_ = ad_.kind == HouseAdKind::Video ? std::max(0.f, ad_.seconds) : 0.f;
    shownFor_ = 0.f;
    if (ui::Text* t = title_.get()) t->text = "Advertisement";
    if (ui::Text* t = body_.get())
        t->text = ad_.kind == HouseAdKind::Interstitial ? "Bigger fields, stronger tractors. Play the pro season!"
                  : ad_.rewarded                        ? "Watch the video to the end for your reward."
                                                        : "A short video from our farm.";
    gameObject()->SetActive(true);
    Refresh();
    // Update reports a video watched when the countdown crosses zero, which one that starts at
    // zero cannot do, so it is reported here.
    if (ad_.kind == HouseAdKind::Video && remaining_ <= 0.f && ad_.onWatched) ad_.onWatched();
    return true;
}

void HouseAdOverlay::Update() {
    if (!showing_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Close();
        // Close does nothing while the ad may not be closed yet, and its handler may open another
        // ad. In both cases showing_ is true and the frame carries on with the ad now in ad_.
        if (!showing_) return;
    }
    // Unscaled time keeps the ad running while the game's time scale is zero.
    shownFor_ += Time::unscaledDeltaTime();
    if (remaining_ > 0.f) {
        remaining_ -= Time::unscaledDeltaTime();
        // The outer test fails once this is 0, so onWatched comes once per video: 0.01 left and a
        // step of 0.016 give -0.006, which is set to 0.
        if (remaining_ <= 0.f) {
            remaining_ = 0.f;
            if (ad_.onWatched) ad_.onWatched();
        }
    }
    Refresh();
}

void HouseAdOverlay::Close() {
    // The check is repeated here because Escape gets this far without the close button being on
    // screen.
    if (closable()) End(HouseAdEnd::Closed);
}

void HouseAdOverlay::Skip() {
    if (skippable()) End(HouseAdEnd::Skipped);
}

void HouseAdOverlay::Click() {
    if (learnMoreOffered() && ad_.onClicked) ad_.onClicked();
}

// Stays true for the rest of the frame in which the ad ended, so the key press that closed it
// still counts as the ad's.
bool HouseAdOverlay::TakesKeys() const { return showing_ || endedFrame_ == Time::frameCount(); }

void HouseAdOverlay::End(HouseAdEnd end) {
    // All state is reset before the handler runs: Show refuses while showing_ is set, and clearing
    // ad_ afterwards would wipe the ad the handler had just opened.
    showing_ = false;
    endedFrame_ = Time::frameCount();
    gameObject()->SetActive(false);
    // The handler may show the next ad at once.
    const auto onClosed = std::move(ad_.onClosed);
    ad_ = HouseAd{};
    if (onClosed) onClosed(end);
}

void HouseAdOverlay::Refresh() {
    // Rounded up, so 4.2 seconds reads as 5 and the last fraction as 1; a running video does not
    // show 0.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (ui::Text* t = countdown_.get()) {
        if (ad_.kind == HouseAdKind::Interstitial) t->text = "";
        else
            t->text = remaining_ > 0.f ? "Video ends in " + std::to_string(seconds)
                                       : (ad_.rewarded ? "Reward earned!" : "Thanks for watching");
    }
    // Close and skip vanish when not allowed, while "Learn more" stays in view and only stops
    // responding.
    if (ui::Button* b = close_.get()) b->gameObject()->SetActive(closable());
    if (ui::Button* b = skip_.get()) b->gameObject()->SetActive(skippable());
    if (ui::Button* b = learnMore_.get()) b->interactable = learnMoreOffered();
}

} // namespace tf
