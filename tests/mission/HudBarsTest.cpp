// The HUD's station, washing, loading and nitro bars.
#include "mission/FilledLoading.h"
#include "mission/FillingScript.h"
#include "mission/NOS_Filled.h"

#include "ZoneFixture.h"
#include "platform/packages/VehicleController.h"

namespace tf::test {
namespace {

class FillingScriptTest : public ZoneFixture {};

TEST_F(FillingScriptTest, FillsTheStationBarOnRefuelAndSaleLevelsAndTheWashingBarOnWashLevels) {
    const struct {
        int level;
        bool station, washing;
    } cases[] = {
        {6, true, false}, {26, true, false}, {9, true, false}, {19, true, false}, {10, false, true}, {2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        FillingScript* script = nullptr;
        scene = [&](Engine& e) {
            SceneObject* holder = e.CreateObject("Bars");
            // The holder stays inactive until both bars are prepared, so the script has its two
            // images before it first runs.
            holder->SetActive(false);
            script = holder->AddComponent<FillingScript>();
            script->Filling = z.filling;
            script->Washing = z.washing;
        };
        Play(c.level);
        // 0.7 is neither empty nor full: a bar the script resets reads 0 afterwards, and one it
        // leaves alone still reads 0.7.
        z.filling->SetFillAmount(0.7f);
        z.washing->SetFillAmount(0.7f);
        z.washing->gameObject()->SetActive(true);
        // Showing the holder starts the script at once; the checks below are made without a step
        // in between.
        script->gameObject()->SetActive(true);
        EXPECT_EQ(z.filling->fillAmount(), c.station ? 0.f : 0.7f);
        EXPECT_EQ(z.washing->fillAmount(), c.washing ? 0.f : 0.7f);
        EXPECT_EQ(script->IsYes, c.station);
        EXPECT_EQ(script->IsWash, c.washing);

        StepSeconds(6.f);
        // The station bar takes 12 s to fill, so 6 s give 0.5. The washing bar takes 33 s, so the
        // same 6 s give about 0.18.
        if (c.station) {
            EXPECT_NEAR(z.filling->fillAmount(), 0.5f, 0.01f);
        }
        if (c.washing) {
            EXPECT_NEAR(z.washing->fillAmount(), 6.f / 33.f, 0.01f);
        }
        // 12.2 s have now passed, just over the station bar's 12, and its fill stops at exactly 1.
        StepSeconds(6.2f);
        EXPECT_EQ(z.filling->fillAmount(), c.station ? 1.f : 0.7f);
        if (c.washing) {
            // At 32.2 s the washing bar stands at 32.2 / 33 = 0.976 and is still shown. It passes
            // 0.99 at about 32.7 s, so one more second finds it hidden.
            StepSeconds(20.f);
            EXPECT_TRUE(z.washing->gameObject()->activeSelf());
            StepSeconds(1.f);
            EXPECT_FALSE(z.washing->gameObject()->activeSelf()) << "hidden once above 0.99";
        }
    }
}

TEST_F(FillingScriptTest, TheSaleStationOfLevelNineteenCompletesWithTheBarFilledOnItself) {
    TriggerObject* t = nullptr;
    SceneObject* station = nullptr;
    scene = [&](Engine&) {
        auto* bar = z.filling->gameObject()->AddComponent<FillingScript>();
        // Washing stays unset, since level 19 only fills the station bar.
        bar->Filling = z.filling;
        t = Vehicle("Tractor", {0, 0, 0});
        station = Zone("SaleStation", "FiilingStation", {20, 0, 0}, {4, 4, 4});
        for (int i = 0; i < 3; ++i) station->CreateChild("Part" + std::to_string(i));
    };
    Play(19);
    MoveTo(t->gameObject(), {20, 0, 0});
    // Eleven seconds are one short of a full bar, so nothing may change yet. The twelfth hides the
    // station, opens the finish point and moves the stage to 2.
    StepSeconds(11.f);
    EXPECT_TRUE(station->activeSelf());
    EXPECT_TRUE(z.filling->gameObject()->activeSelf());
    StepSeconds(1.f);
    EXPECT_FALSE(station->activeSelf());
    EXPECT_TRUE(FinishPoint(19)->activeSelf());
    EXPECT_EQ(Stage(), 2);
}

class FilledLoadingTest : public ZoneFixture {};

TEST_F(FilledLoadingTest, LetsTimeRunAndFillsForFiveSixthsOfASecondEachTimeItIsShown) {
    StartGameplay(3); // the statement has frozen game time
    ASSERT_EQ(Time::timeScale(), 0.f);
    SceneObject* loading = engine->CreateObject("Loading");
    ui::Image* bar = loading->CreateChild("Bar")->AddComponent<ui::Image>();
    bar->SetFillAmount(0.f);
    // The bar child has to exist already: the script runs as it is added, taking the image below
    // it and setting the time scale to 1.
    auto* script = loading->AddComponent<FilledLoading>();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(script->image.get(), bar);

    StepSeconds(0.5f);
    // The fill grows by 0.1 per second. The counter climbs by 60 per second and ends the filling
    // at 50, after 0.83 s, which leaves the bar at about 0.083.
    EXPECT_NEAR(bar->fillAmount(), 0.05f, 0.003f);
    StepSeconds(1.f);
    EXPECT_GE(script->stratpoint, 50.f);
    EXPECT_NEAR(bar->fillAmount(), 50.f / 60.f * 0.1f, 0.003f);
    const float stopped = bar->fillAmount();
    StepSeconds(1.f);
    EXPECT_EQ(bar->fillAmount(), stopped);

    // Hiding clears both the bar and the counter; with the counter left at 50 the next showing
    // would not fill.
    loading->SetActive(false);
    EXPECT_EQ(bar->fillAmount(), 0.f);
    EXPECT_EQ(script->stratpoint, 0.f);
    loading->SetActive(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(bar->fillAmount(), 0.05f, 0.003f);
}

class NOS_FilledTest : public ZoneFixture {};

TEST_F(NOS_FilledTest, EmptiesTheNitroAtTheStartAndShowsItAsItRefills) {
    VehicleController* tractor = nullptr;
    ui::Image* bar = nullptr;
    scene = [&](Engine& e) {
        Ground();
        SceneObject* o = e.CreateObject("Tractor");
        // Activation waits until the lambda returns, so the controller starts with its tuning set
        // and the nitro script with its image in place.
        auto batch = e.BatchActivation();
        tractor = o->AddComponent<VehicleController>();
        tractor->tuning = VehicleTuning::FarmTractor();
        SceneObject* nos = e.Find("HudCanvas")->CreateChild("Nitro");
        bar = nos->CreateChild("Fill")->AddComponent<ui::Image>();
        nos->AddComponent<NOS_Filled>();
    };
    Play(2);
    EXPECT_LT(tractor->nitro(), 1.f);
    StepSeconds(2.f);
    EXPECT_GT(tractor->nitro(), 5.f);
    // Nitro is counted up to 100 and the bar shows it as a fraction: 5 would fill 0.05.
    EXPECT_FLOAT_EQ(bar->fillAmount(), tractor->nitro() / 100.f);
}

TEST_F(NOS_FilledTest, WithoutAVehicleOrAnImageNothingHappens) {
    SceneObject* nos = engine->CreateObject("Nitro");
    nos->AddComponent<NOS_Filled>();
    // These steps run with neither vehicle nor image, the later ones with an image but no vehicle.
    // The unchanged 0.3 shows that nothing is written to the bar then.
    Step(3);
    ui::Image* bar = nos->CreateChild("Fill")->AddComponent<ui::Image>();
    bar->SetFillAmount(0.3f);
    Step(3);
    EXPECT_EQ(bar->fillAmount(), 0.3f);
}

} // namespace
} // namespace tf::test
