/*
 * Exercises buttons, pressing by object name, sliders and toasts without drawing or simulated
 * pointer input. Controls are called directly, and their listeners append to a Recorder or change
 * a local counter, so both the order and the number of calls can be compared. Frames are stepped
 * only where something has to take effect over time, such as a destroyed object or a toast running
 * out.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"

#include "common/EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace tf::ui {
namespace {

// Records the button operations the tests bind.
class Recorder : public Script {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("ping"); }
    void Price(int coins) { calls.push_back("price " + std::to_string(coins)); }
    // std::to_string prints six decimals, hence "volume 0.500000" in the expected lists.
    void Volume(float v) { calls.push_back("volume " + std::to_string(v)); }
};

class UiControlsTest : public test::EngineFixture {
protected:
    SceneObject* hud = engine->CreateObject("Hud");
    Recorder* rec = engine->CreateObject("Rec")->AddComponent<Recorder>();
};

TEST_F(UiControlsTest, ButtonRunsItsActionsInOrderOnlyWhenItCanBePressed) {
    auto* b = hud->CreateChild("Buy")->AddComponent<Button>();
    b->onClick.AddListener(rec, &Recorder::Ping);
    // The 500 is bound when the listener is added and handed to Price on each press.
    b->onClick.AddListener(rec, &Recorder::Price, 500);

    EXPECT_TRUE(b->Press());
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"ping", "price 500"}));

    // Each block blocks the press in one way only: not interactable, an inactive parent, then a
    // disabled component. The earlier condition is restored first, so every refusal has a single
    // cause.
    b->interactable = false;
    EXPECT_FALSE(b->Press());
    b->interactable = true;
    hud->SetActive(false);
    EXPECT_FALSE(b->Press());
    hud->SetActive(true);
    b->SetEnabled(false);
    EXPECT_FALSE(b->Press());
    EXPECT_EQ(rec->calls.size(), 2u);
}

TEST_F(UiControlsTest, ActionsOfADestroyedTargetAreSkippedAndAddedActionsWaitForTheNextPress) {
    auto* b = hud->CreateChild("Go")->AddComponent<Button>();
    int runs = 0;
    // The first press runs this once and adds a second listener that must wait, giving 1; running
    // it at once would give 101. The second press adds 1 and then 100, giving 102.
    b->onClick.AddListener([&] {
        ++runs;
        b->onClick.AddListener([&] { runs += 100; });
    });
    b->onClick.AddListener(rec, &Recorder::Ping);
    engine->Destroy(rec->gameObject());
    // Lets the engine finish the destruction before the press; Ping stays bound to the destroyed
    // object and must be skipped.
    Step();

    EXPECT_TRUE(b->Press());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(runs, 102);
}

TEST_F(UiControlsTest, PressButtonByNameFindsTheActiveButton) {
    // The inactive twin is created first, so a search that stopped at the first matching name
    // would find the wrong button.
    auto* hidden = hud->CreateChild("NextButton");
    hidden->AddComponent<Button>()->onClick.AddListener([&] { rec->calls.push_back("hidden"); });
    hidden->SetActive(false);
    auto* shown = hud->CreateChild("NextButton")->AddComponent<Button>();
    shown->onClick.AddListener(rec, &Recorder::Ping);

    EXPECT_TRUE(PressButton(*engine, "NextButton"));
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"ping"}));

    shown->gameObject()->SetActive(false);
    EXPECT_FALSE(PressButton(*engine, "NextButton"));
    EXPECT_TRUE(Log::Contains("No active button named NextButton"));
    EXPECT_EQ(rec->calls.size(), 1u);
}

TEST_F(UiControlsTest, SliderClampsRoundsAndReportsOnlyChanges) {
    auto* s = hud->CreateChild("Volume")->AddComponent<Slider>();
    s->onValueChanged.AddListener(rec, &Recorder::Volume);

    s->SetValue(0.5f);
    s->SetValue(0.5f); // unchanged: no event
    s->SetValue(3.f);  // clamped to 1
    // NaN must be ignored: the value stays 1 and no third event is recorded.
    s->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s->value(), 1.f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"volume 0.500000", "volume 1.000000"}));

    s->minValue = 0.f;
    s->maxValue = 10.f;
    s->wholeNumbers = true;
    // Values are clamped and rounded first, and the normalized value follows from the result: 2.4
    // becomes 2, and 2 / 10 is 0.2, not 0.24.
    const struct {
        float in, out, normalized;
    } cases[] = {{2.4f, 2.f, 0.2f}, {2.6f, 3.f, 0.3f}, {-4.f, 0.f, 0.f}, {12.f, 10.f, 1.f}};
    for (const auto& c : cases) {
        s->SetValue(c.in);
        EXPECT_FLOAT_EQ(s->value(), c.out) << c.in;
        EXPECT_FLOAT_EQ(s->normalizedValue(), c.normalized) << c.in;
    }
}

TEST_F(UiControlsTest, ToastStaysUpForItsRealSecondsEvenWithGameTimeFrozen) {
    Time::SetTimeScale(0.f);
    Toast::Show("Video ad not available at this time", 1.f);
    Toast& toasts = Toast::Of(*engine);
    ASSERT_TRUE(toasts.current());
    EXPECT_EQ(toasts.current()->text, "Video ad not available at this time");

    Step(40); // 0.8 s
    EXPECT_TRUE(toasts.current());
    // Replaces the first toast at once instead of waiting behind it. Shown at 0.8 s for 0.5 s, it
    // is still up after 20 more frames (1.2 s) and gone after another 6 (1.32 s). Had it waited
    // for the first to end at 1 s, it would last until 1.5 s.
    Toast::Show("Second", 0.5f);
    Step(20);
    ASSERT_TRUE(toasts.current());
    EXPECT_EQ(toasts.current()->text, "Second");
    Step(6);
    EXPECT_FALSE(toasts.current());
    // The history keeps toasts that have already left the screen.
    ASSERT_EQ(toasts.shown().size(), 2u);
    EXPECT_EQ(toasts.shown()[1].text, "Second");
    EXPECT_FLOAT_EQ(toasts.shown()[1].seconds, 0.5f);
}

} // namespace
} // namespace tf::ui
