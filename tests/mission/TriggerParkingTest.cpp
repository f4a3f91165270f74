// Parking: a tractor held in a "park" spot is parked on the 101st physics step.
#include "mission/TriggerParking.h"

#include "ZoneFixture.h"
#include "platform/packages/VehicleController.h"

namespace tf::test {
namespace {

// Places a tractor in a "park" zone and follows the fill image up to the step that parks it.
// Parking empties the image, disables the controller, makes the body kinematic, removes the spot
// and advances the objective chain by one.
class TriggerParkingTest : public ZoneFixture {};

TEST_F(TriggerParkingTest, TheHundredAndFirstStepInTheSpotParksTheTractorAndCountsAnObjective) {
    VehicleController* tractor = nullptr;
    TriggerParking* parking = nullptr;
    SceneObject* spot = nullptr;
    ui::Image* fill = nullptr;
    scene = [&](Engine& e) {
        Ground();
        SceneObject* o = e.CreateObject("Tractor");
        auto batch = e.BatchActivation();
        tractor = o->AddComponent<VehicleController>();
        tractor->tuning = VehicleTuning::FarmTractor();
        parking = o->AddComponent<TriggerParking>();
        fill = e.Find("HudCanvas")->CreateChild("ParkFill")->AddComponent<ui::Image>();
        fill->SetFillAmount(0.f);
        parking->image = fill;
        spot = Zone("ParkSpot", "park", {0, 1, 30}, {4, 2, 6});
        // Shares the spot's centre but lacks its tag, so it checks that logging does not depend on
        // the tag.
        Zone("Sign", "Untagged", {0, 1, 30}, {1, 1, 1});
    };
    Play(2);
    z.chain->InitObjeiveMech();
    StepSeconds(1.f);
    tractor->transform().SetPosition({0, 0, 30});
    Step(); // enter
    EXPECT_TRUE(Log::Contains("ParkSpot"));
    EXPECT_TRUE(Log::Contains("Sign")) << "every entering object is logged";
    // The step of entry is not part of the hundred. These leave the fill just under 1, so the next
    // step is the one that parks.
    Step(100);
    EXPECT_FALSE(parking->isPark);
    EXPECT_GT(fill->fillAmount(), 0.999f);
    EXPECT_LT(fill->fillAmount(), 1.f);
    EXPECT_EQ(z.chain->Progress, 0);

    Step();
    EXPECT_TRUE(parking->isPark);
    EXPECT_EQ(fill->fillAmount(), 0.f);
    EXPECT_FALSE(tractor->enabled());
    EXPECT_TRUE(tractor->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(z.chain->Progress, 1);
    EXPECT_EQ(engine->Find("ParkSpot"), nullptr) << "the spot is removed";
    // Standing on the same place must not count a second objective.
    Step(50);
    EXPECT_EQ(z.chain->Progress, 1);
}

} // namespace
} // namespace tf::test
