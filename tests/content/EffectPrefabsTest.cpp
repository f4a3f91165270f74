// The vehicles' effects follow how they drive, and a machine's work effect runs only over the field.
#include "content/EffectPrefabs.h"
#include "content/EffectWork.h"
#include "mission/PlowingScript.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace tf::test {
namespace {

// Gives the vehicle tests a tractor with its effects attached, and ways to read them by object
// name. Emission shows what an effect is being told to do now; the particle count also includes
// what was emitted earlier and has not yet died.
class Effects : public VehicleFixture {
protected:
    VehicleController* Tractor() {
        VehicleController* car = Machine("Tractor", VehicleTuning::FarmTractor());
        content::AddVehicleEffects(car->gameObject());
        return car;
    }
    static ParticleSystem* Named(const VehicleController* car, const std::string& name) {
        for (ParticleSystem* p : car->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (p->gameObject()->name == name) return p;
        return nullptr;
    }
    // Adds up every system of that name on the vehicle, so several emitters count together. It is
    // also 0 when no system has the name, which is why the tests check Named as well.
    int Alive(const VehicleController* car, const std::string& name) {
        int n = 0;
        for (ParticleSystem* p : car->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (p->gameObject()->name == name) n += p->particleCount();
        return n;
    }
    // Counts across the whole engine, so an effect outside the vehicle would be noticed too.
    int AliveAnywhere() {
        int n = 0;
        for (ParticleSystem* p : ParticleSystem::All(*engine)) n += p->particleCount();
        return n;
    }
};

TEST_F(Effects, DustRisesOnlyWhileMovingAndGrowsWithSpeed) {
    VehicleController* car = Tractor();
    StepSeconds(1.5f);
    EXPECT_LT(car->speedKmh(), 0.5f);
    EXPECT_EQ(Alive(car, "WheelDust"), 0) << "no dust at rest";
    ASSERT_TRUE(Named(car, "WheelDust"));
    EXPECT_EQ(Named(car, "WheelDust")->emission, 0.f);

    Hold(DriveAction::Accelerate);
    // Samples the dust early in the run, then again three seconds later at a higher speed, so the
    // two emissions can be compared.
    StepSeconds(0.6f);
    const float slow = Named(car, "WheelDust")->emission;
    StepSeconds(3.f);
    const float fast = Named(car, "WheelDust")->emission;
    EXPECT_GT(slow, 0.f);
    EXPECT_GT(fast, slow);
    EXPECT_GT(Alive(car, "WheelDust"), 4);

    Hold(DriveAction::Accelerate, false);
    Hold(DriveAction::HandBrake);
    // Long enough for the tractor to brake to a stop and for the dust already in the air to die
    // out.
    StepSeconds(5.f);
    EXPECT_LT(car->speedKmh(), 0.5f);
    EXPECT_EQ(Alive(car, "WheelDust"), 0) << "settled once stopped";
}

TEST_F(Effects, ExhaustGrowsWithThrottleAndTheFlameBurnsOnlyWithNitro) {
    VehicleController* car = Tractor();
    ParticleSystem* exhaust = Named(car, "ExhaustPuffs");
    ASSERT_TRUE(exhaust);
    StepSeconds(1.5f);
    // Idle values are kept as baselines, because the throttle has to raise both the emission and
    // the size the puffs grow to.
    const float idle = exhaust->emission;
    const float idleSize = exhaust->look.endSize;
    EXPECT_GT(idle, 0.f) << "an idling engine still puffs";
    EXPECT_GT(Alive(car, "ExhaustPuffs"), 0);
    EXPECT_EQ(Alive(car, "NitroFlame"), 0);

    Hold(DriveAction::Accelerate);
    StepSeconds(0.5f);
    EXPECT_GT(exhaust->emission, idle + 0.3f);
    EXPECT_GT(exhaust->look.endSize, idleSize);
    EXPECT_EQ(Alive(car, "NitroFlame"), 0);

    Hold(DriveAction::Nitro);
    StepSeconds(0.5f);
    ASSERT_TRUE(car->nitroActive());
    EXPECT_GT(Alive(car, "NitroFlame"), 0);
    Hold(DriveAction::Nitro, false);
    // Has to outlast both the boost and the particles already emitted, since the check below
    // counts living ones.
    StepSeconds(0.6f);
    EXPECT_FALSE(car->nitroActive());
    EXPECT_EQ(Alive(car, "NitroFlame"), 0) << "a short flame dies with the boost";
}

TEST_F(Effects, NothingIsEmittedAtLowQuality) {
    // Set before the tractor is built, so its effects exist at low quality from the start.
    QualitySettings::SetQualityLevel(1);
    VehicleController* car = Tractor();
    Hold(DriveAction::Accelerate);
    Hold(DriveAction::Nitro);
    int most = 0;
    // Runs 150 frames, or 3 s, and keeps the highest count, so a single particle in a single frame
    // is enough to fail.
    for (int i = 0; i < 150; ++i) {
        Step();
        most = std::max(most, AliveAnywhere());
    }
    // Proves the tractor really drove; otherwise the zero below could come from standing still.
    EXPECT_GT(car->speedKmh(), 10.f);
    EXPECT_EQ(most, 0);
}

// A tractor whose rear work zone runs a spray, driven across one patch of field at z 14..20.
TEST_F(Effects, AWorkEffectRunsOnlyWhileItsZoneSweepsTheField) {
    struct Case {
        const char* name;
        bool patchScript; // a field patch, else the bushes of a field to plane
    };
    for (Case c : {Case{"patch", true}, Case{"bushes", false}}) {
        SCOPED_TRACE(c.name);
        VehicleController* car = Tractor();
        SceneObject* zone = car->gameObject()->CreateChild("WorkZone");
        // The zone's centre rides 2 m behind the tractor's origin and its box is 2 m long, so it
        // reaches 1 m ahead of and behind that centre.
        zone->transform().SetLocalPosition({0.f, 0.8f, -2.f});
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({5.f, 1.6f, 2.f});
        box->SetTrigger(true);
        auto* spray = zone->CreateChild("Spray")->AddComponent<ParticleSystem>();
        spray->look.rate = 50.f;
        // Starts the spray switched off, so any emission seen during the drive was turned on by
        // the work effect.
        spray->emission = 0.f;
        auto* work = zone->AddComponent<content::WorkEffect>();
        work->effect = spray;

        SceneObject* patch = engine->CreateObject("Patch");
        patch->transform().SetLocalPosition({0.f, 0.5f, 17.f});
        auto* area = patch->AddComponent<BoxCollider>();
        area->SetSize({6.f, 1.f, 6.f});
        area->SetTrigger(true);
        // The same area is marked as field in one of two ways, by the script or by the tag, and
        // the effect has to recognise both.
        if (c.patchScript) patch->AddComponent<PlowingScript>();
        else patch->tag = "Bushes";

        Hold(DriveAction::Accelerate);
        bool sprayedBefore = false, sprayedOver = false, sprayedAfter = false;
        // Stops at 40 m or after 400 frames, which is 8 s, whichever comes first.
        for (int i = 0; i < 400 && car->transform().position().z < 40.f; ++i) {
            Step();
            const float back = zone->transform().position().z;
            const bool on = spray->emission > 0.f;
            // The field spans z 14 to 20, so the zone overlaps it while its centre is between 13
            // and 21. The bands checked keep clear of those limits: at 12 the zone's front edge is
            // at 13, still 1 m short, and at 23 its rear edge is at 22, 2 m past. Frames between
            // the bands are not judged, which leaves room for the effect to switch.
            if (back < 12.f) sprayedBefore |= on;
            else if (back > 15.f && back < 19.f) sprayedOver |= on;
            else if (back > 23.f) sprayedAfter |= on;
        }
        // Makes sure the last band was reached: with the tractor at 30 the zone is at about 28,
        // well beyond 23. Without this, a tractor that stalled would pass the check for spraying
        // afterwards.
        EXPECT_GT(car->transform().position().z, 30.f);
        EXPECT_FALSE(sprayedBefore);
        EXPECT_TRUE(sprayedOver);
        EXPECT_FALSE(sprayedAfter);
        EXPECT_FALSE(work->working());

        // Set down mid-work, the machine leaves its effect off.
        spray->emission = 1.f;
        // Emission was forced on by hand and no frame runs before the check, so deactivating the
        // zone must itself switch the effect off.
        zone->SetActive(false);
        EXPECT_EQ(spray->emission, 0.f);
        // Releases the key and removes both objects, so the second case starts with a resting
        // tractor and no field left over from the first.
        Hold(DriveAction::Accelerate, false);
        engine->Destroy(car->gameObject());
        engine->Destroy(patch);
        Step();
    }
}

} // namespace
} // namespace tf::test
