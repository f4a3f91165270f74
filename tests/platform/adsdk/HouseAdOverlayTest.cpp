// The house ad as a player meets it: pointer taps and the Escape key on a 1280 x 720 window.
#include "platform/adsdk/HouseAdOverlay.h"

#include "common/EngineFixture.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputModule.h"

#include <string>
#include <vector>

namespace tf::test {
namespace {

class HouseAdOverlayTest : public EngineFixture {
protected:
    HouseAdOverlayTest() {
        engine->AddModule<ui::UiInputModule>(*engine);
        overlay = HouseAdOverlay::Build(*engine);
    }
    HouseAd Ad(HouseAdKind kind, bool rewarded = false) {
        HouseAd ad;
        ad.kind = kind;
        ad.network = "Test";
        ad.rewarded = rewarded;
        ad.seconds = 5.f;
        ad.onClicked = [this] { events.push_back("clicked"); };
        ad.onWatched = [this] { events.push_back("watched"); };
        ad.onClosed = [this](HouseAdEnd end) { events.push_back(end == HouseAdEnd::Closed ? "closed" : "skipped"); };
        return ad;
    }
    // A named part of the overlay, shown or not: the card or one of its children.
    SceneObject* Part(const std::string& name) {
        Transform* card = overlay->transform().Find("HouseAdCard");
        if (name == "HouseAdCard") return card->gameObject();
        Transform* part = card->Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part ? part->gameObject() : nullptr;
    }
    // The screen rectangle of a named part, in canvas units (origin top-left).
    ui::Rect ScreenRect(const std::string& name) { return Part(name)->GetComponent<ui::Image>()->ScreenRect(); }
    // A tap (press and release in one place) at the middle of a named part.
    void Tap(const std::string& name) {
        const ui::Rect r = ScreenRect(name);
        input().SetMousePosition({r.x + r.width / 2.f, static_cast<float>(Screen::height()) - (r.y + r.height / 2.f)});
        Step();
        input().SetMouseButton(0, true);
        Step();
        input().SetMouseButton(0, false);
        Step();
    }
    bool Shown(const std::string& name) { return Part(name)->activeInHierarchy(); }
    std::string Countdown() { return Part("HouseAdCountdown")->GetComponent<ui::Text>()->text; }

    HouseAdOverlay* overlay = nullptr;
    std::vector<std::string> events;
};

TEST_F(HouseAdOverlayTest, AnInterstitialClosesAtOnceFromItsCornerButtonOrEscape) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "corner button");
        events.clear();
        ASSERT_TRUE(overlay->Show(Ad(HouseAdKind::Interstitial)));
        Step();
        ASSERT_TRUE(Shown("HouseAdClose"));
        EXPECT_FALSE(Shown("HouseAdSkip"));
        // The close button sits in the card's top-right corner, clear of the card's other buttons.
        const ui::Rect card = ScreenRect("HouseAdCard"), close = ScreenRect("HouseAdClose");
        EXPECT_NEAR(close.x + close.width, card.x + card.width, 16.f);
        EXPECT_NEAR(close.y, card.y, 16.f);
        if (byEscape) TapKey(KeyCode::Escape);
        else Tap("HouseAdClose");
        EXPECT_FALSE(overlay->showing());
        EXPECT_FALSE(overlay->gameObject()->activeSelf());
        EXPECT_EQ(events, std::vector<std::string>{"closed"});
    }
}

TEST_F(HouseAdOverlayTest, LearnMoreTakesNoTapWhileTheAdOpens) {
    ASSERT_TRUE(overlay->Show(Ad(HouseAdKind::Interstitial)));
    // A double tap meant for the screen underneath lands in the first moments of the ad.
    Tap("HouseAdLearnMore");
    StepSeconds(HouseAdOverlay::kLearnMoreGuard - 0.2f);
    Tap("HouseAdLearnMore");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(overlay->showing());
    StepSeconds(0.2f);
    Tap("HouseAdLearnMore");
    EXPECT_EQ(events, std::vector<std::string>{"clicked"});
}

TEST_F(HouseAdOverlayTest, ARewardedVideoKeepsItsCountdownUntilItsEnd) {
    ASSERT_TRUE(overlay->Show(Ad(HouseAdKind::Video, true)));
    Step();
    EXPECT_FALSE(Shown("HouseAdClose"));
    EXPECT_TRUE(Shown("HouseAdSkip"));
    EXPECT_EQ(Countdown(), "Video ends in 5");
    // Escape neither ends the video nor pays for it.
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(overlay->showing());
    StepSeconds(4.f);
    EXPECT_TRUE(events.empty());
    StepSeconds(1.1f);
    EXPECT_EQ(events, std::vector<std::string>{"watched"});
    EXPECT_EQ(Countdown(), "Reward earned!");
    ASSERT_TRUE(Shown("HouseAdClose"));
    TapKey(KeyCode::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"watched", "closed"}));
}

} // namespace
} // namespace tf::test
