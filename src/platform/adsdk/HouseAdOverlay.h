#pragma once
// HouseAdOverlay: the full-screen ad the stand-in networks show on the desktop: an interstitial that can
// be closed at once, or a video with a countdown that is watched to its end or skipped.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tf {

namespace ui {
class Button;
class Text;
} // namespace ui

enum class HouseAdKind { Interstitial, Video };
// How the overlay went away: closed (an interstitial, or a video after its end) or skipped (a video before it).
enum class HouseAdEnd { Closed, Skipped };

// One ad to show. The callbacks run on the main thread as the player acts.
struct HouseAd {
    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string network; // sponsor line
    bool rewarded = false;
    float seconds = 3.f;                      // a video's length; an interstitial can be closed at once
    std::function<void()> onClicked;          // the player followed the ad
    std::function<void()> onWatched;          // a video reached its end
    std::function<void(HouseAdEnd)> onClosed; // the overlay went away
};

// A canvas over everything else (its object is kept across scene loads); the buttons are
// "HouseAdClose" (in the card's top-right corner; Escape does the same), "HouseAdSkip" and
// "HouseAdLearnMore". Counts real time, so it runs while the game is paused.
class HouseAdOverlay : public Script {
public:
    static constexpr int kSortOrder = 1000;
    // Real seconds after the ad opens during which "Learn more" takes no click: a tap meant for the
    // screen the ad covered must not leave the game.
    static constexpr float kLearnMoreGuard = 1.f;

    // Builds the overlay's canvas, hidden, on the engine.
    static HouseAdOverlay* Build(Engine& engine);

    // Shows the ad; false, changing nothing, while another ad is up.
    bool Show(HouseAd ad);
    bool showing() const { return showing_; }
    HouseAdKind kind() const { return ad_.kind; }
    const std::string& network() const { return ad_.network; }
    bool rewarded() const { return ad_.rewarded; }
    bool closable() const { return showing_ && (ad_.kind == HouseAdKind::Interstitial || remaining_ <= 0.f); }
    bool skippable() const { return showing_ && ad_.kind == HouseAdKind::Video && remaining_ > 0.f; }

    bool learnMoreOffered() const { return showing_ && shownFor_ >= kLearnMoreGuard; }
    // Keys of this frame belong to the ad: it is up, or it was closed in this frame (by Escape, say).
    bool TakesKeys() const;

    // The player's actions; each does nothing when it is not offered.
    void Close();
    void Skip();
    void Click();

protected:
    void Update() override;

private:
    void Refresh();
    void End(HouseAdEnd end);

    HouseAd ad_;
    bool showing_ = false;
    float remaining_ = 0.f;                 // of a video
    float shownFor_ = 0.f;                  // real seconds the ad has been up
    std::uint64_t endedFrame_ = UINT64_MAX; // frame count when it last went away
    Ref<ui::Text> title_, body_, countdown_;
    Ref<ui::Button> close_, skip_, learnMore_;
};

} // namespace tf
