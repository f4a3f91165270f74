// The racing leftover: an opponent stopped at the finish once, and its nitro pickups.
#include "mission/OpponentTrigger.h"

#include "ZoneFixture.h"
#include "mission/CounterUp.h"
#include "platform/packages/VehicleController.h"

namespace tf::test {
namespace {

class OpponentTriggerTest : public ZoneFixture {
protected:
    SceneObject* Boost(Engine& e, const char* name) {
        SceneObject* b = e.CreateObject(name);
        // With playOnAwake off, activating the object does not start the particles, so isPlaying
        // later proves that the pickup started them explicitly.
        b->AddComponent<ParticleSystem>()->playOnAwake = false;
        b->SetActive(false);
        return b;
    }
};

TEST_F(OpponentTriggerTest, TheFinishStopsTheOpponentAndItsStopwatchOnlyTheFirstTime) {
    SceneObject* car = nullptr;
    // The lambda only describes the scene; car stays null until Play has run it, so the pointer
    // must not be read earlier.
    scene = [&](Engine& e) {
        Ground();
        car = e.CreateObject("Opponent");
        auto batch = e.BatchActivation();
        car->AddComponent<VehicleController>();
        car->AddComponent<CounterUp>();
        car->AddComponent<OpponentTrigger>();
        Zone("FinishLine", "Finish", {0, 1, 20}, {8, 2, 2});
    };
    Play(2);
    StepSeconds(1.f);
    auto* controller = car->GetComponent<VehicleController>();
    auto* stopwatch = car->GetComponent<CounterUp>();
    // The finish zone is centred at z = 20 and 2 deep, so it spans z from 19 to 21 and this jump
    // puts the car in its middle.
    car->transform().SetPosition({0, 0, 20});
    Step();
    EXPECT_FALSE(controller->enabled());
    EXPECT_TRUE(stopwatch->stopTimer);
    // IsOnce reads false once the finish has been used up, so false means spent and not still
    // waiting.
    EXPECT_FALSE(car->GetComponent<OpponentTrigger>()->IsOnce);

    // Both effects of the first finish are undone by hand. The car then leaves for half a second,
    // so coming back is a new entry; if the finish acted again, the controller would be off and
    // the stopwatch stopped.
    controller->SetEnabled(true);
    stopwatch->stopTimer = false;
    car->transform().SetPosition({0, 0, 0});
    StepSeconds(0.5f);
    car->transform().SetPosition({0, 0, 20});
    Step();
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(stopwatch->stopTimer);
}

TEST_F(OpponentTriggerTest, NitroPickupsVanishAndPlayTheirBoost) {
    SceneObject *car = nullptr, *blue = nullptr, *yellow = nullptr, *bluePickup = nullptr, *yellowPickup = nullptr;
    scene = [&](Engine& e) {
        car = Body("Opponent", {0, 0, 0}, "Untagged");
        auto* script = car->AddComponent<OpponentTrigger>();
        blue = Boost(e, "BlueBoost");
        yellow = Boost(e, "YellowBoost");
        script->blueNos = blue;
        script->yellowNos = yellow;
        bluePickup = Zone("BluePickup", "blueNos", {10, 0, 0});
        yellowPickup = Zone("YellowPickup", "yellowNos", {20, 0, 0});
    };
    Play(2);
    MoveTo(car, {10, 0, 0});
    Step();
    EXPECT_FALSE(bluePickup->activeSelf());
    EXPECT_TRUE(blue->activeSelf());
    EXPECT_TRUE(blue->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(yellow->activeSelf());
    // The two pickups differ in logging: blue leaves no line with its name, while yellow writes
    // exactly one.
    EXPECT_FALSE(Log::Contains("Opponent BluePickup"));

    MoveTo(car, {20, 0, 0});
    Step();
    EXPECT_FALSE(yellowPickup->activeSelf());
    EXPECT_TRUE(yellow->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(Log::Count("Opponent YellowPickup"), 1);
}

} // namespace
} // namespace tf::test
