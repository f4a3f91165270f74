// The wash point: dirt off and foam on, then the foam off, one thousandth a step, then the tractor goes free.
#include "mission/WashPointScript.h"

#include "ZoneFixture.h"

namespace tf::test {
namespace {

class WashPointScriptTest : public ZoneFixture {
protected:
    // Runs inside `scene`, after the fixture has built the HUD. The Sign becomes child 0, which
    // the first test expects hidden on entry, and both effects start inactive so that seeing them
    // on proves the script showed them.
    void BuildWashPoint() {
        t = Vehicle("Tractor", {0, 0, 0});
        tractor = t->gameObject();
        point = Zone("WashPoint", "Untagged", {20, 0, 0}, {4, 4, 4});
        point->CreateChild("Sign");
        auto* script = point->AddComponent<WashPointScript>();
        for (const char* name : {"Water", "Foam"}) {
            SceneObject* effect = engine->CreateObject(name);
            effect->SetActive(false);
            effects.push_back(effect);
            script->ParticlesOn.push_back(effect);
        }
        wash = script;
    }
    // Not the opposite of EffectsHidden: with one effect on and one off, both return false.
    bool EffectsShown() { return effects[0]->activeSelf() && effects[1]->activeSelf(); }
    bool EffectsHidden() { return !effects[0]->activeSelf() && !effects[1]->activeSelf(); }
    bool Held() { return tractor->GetComponent<Rigidbody>()->isKinematic(); }

    TriggerObject* t = nullptr;
    SceneObject *tractor = nullptr, *point = nullptr;
    WashPointScript* wash = nullptr;
    std::vector<SceneObject*> effects;
};

TEST_F(WashPointScriptTest, ScrubsDirtThenFoamOneThousandthAStepThenReleasesTheTractor) {
    // Set before Play, which loads the scene that runs it.
    scene = [&](Engine&) { BuildWashPoint(); };
    Play(11);
    ASSERT_FLOAT_EQ(t->C_Dirt.a, 0.1f);
    MoveTo(tractor, {20, 0, 0});
    // The entering step only holds the tractor and shows the effects; dirt stays at 0.1 until the
    // next step.
    Step(); // enter
    EXPECT_FALSE(Child(point, 0)->activeSelf());
    EXPECT_TRUE(Held());
    EXPECT_TRUE(EffectsShown());
    EXPECT_FLOAT_EQ(t->C_Dirt.a, 0.1f);

    Step();
    EXPECT_TRUE(z.washing->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(t->C_Dirt.a, 0.099f);
    EXPECT_FLOAT_EQ(t->C_SoapFoam.a, 0.001f);
    EXPECT_EQ(t->Dirt->color().a, t->C_Dirt.a);
    EXPECT_EQ(t->SoapFoam->color().a, t->C_SoapFoam.a);

    // Phase by phase: dirt while it is above 0.01, then foam while it is above 0.01, then one finishing step.
    int dirtSteps = 1, foamSteps = 0, steps = 0;
    // The bound of 1000 steps ends the loop if the script never finishes. dirtSteps starts at 1
    // for the scrubbing step already taken above.
    while (!wash->once && steps++ < 1000) {
        // Read before the step, because the alphas at its start decide which phase it belongs to.
        const float dirt = t->C_Dirt.a, foam = t->C_SoapFoam.a;
        Step();
        if (double(dirt) > 0.01) {
            ++dirtSteps;
            EXPECT_NEAR(t->C_Dirt.a, dirt - 0.001f, 1e-6f);
            EXPECT_NEAR(t->C_SoapFoam.a, foam + 0.001f, 1e-6f);
        } else if (double(foam) > 0.01) {
            ++foamSteps;
            EXPECT_EQ(t->C_Dirt.a, dirt);
            EXPECT_NEAR(t->C_SoapFoam.a, foam - 0.001f, 1e-6f);
        } else {
            EXPECT_TRUE(wash->once) << "the step after both are clean finishes";
        }
    }
    ASSERT_TRUE(wash->once);
    // From 0.1 down to 0.01 is 90 steps, which lifts the foam to about 0.09, then 80 steps bring
    // that to 0.01. Repeated float subtraction may shift each crossing by a step, hence the
    // tolerance.
    EXPECT_NEAR(dirtSteps, 90, 1);
    EXPECT_NEAR(foamSteps, 80, 1);
    EXPECT_FALSE(Held());
    EXPECT_EQ(t->C_Dirt.a, 0.f);
    EXPECT_EQ(t->C_SoapFoam.a, 0.f);
    EXPECT_GT(t->SoapFoam->color().a, 0.f) << "the materials keep their last colour";
    EXPECT_TRUE(FinishPoint(11)->activeSelf());
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(ObjectiveBox()->activeSelf());
    EXPECT_TRUE(EffectsHidden());
    EXPECT_FALSE(z.washing->gameObject()->activeSelf());

    // Washed: staying on or coming back changes nothing, and the bar stays hidden.
    z.washing->gameObject()->SetActive(true);
    Step(3);
    EXPECT_FALSE(z.washing->gameObject()->activeSelf());
    EXPECT_FALSE(Held());
}

TEST_F(WashPointScriptTest, LeavingEarlyHidesTheEffectsAndResetsTheBarAndComingBackResumes) {
    scene = [&](Engine&) { BuildWashPoint(); };
    Play(20);
    MoveTo(tractor, {20, 0, 0});
    // Fifty steps of 0.001 take 0.05 off the dirt, from 1 to 0.95.
    Step(51); // enter and 50 scrubbing steps
    EXPECT_NEAR(t->C_Dirt.a, 0.95f, 1e-4f);
    // A fill other than zero makes the reset on leaving visible.
    z.washing->SetFillAmount(0.4f);

    MoveTo(tractor, {0, 0, 0}); // the held tractor is pushed out
    Step();
    EXPECT_TRUE(EffectsHidden());
    EXPECT_FALSE(z.washing->gameObject()->activeSelf());
    EXPECT_EQ(z.washing->fillAmount(), 0.f);
    EXPECT_NEAR(t->C_Dirt.a, 0.95f, 1e-4f);

    MoveTo(tractor, {20, 0, 0});
    // One step to enter and ten to scrub: dirt goes from 0.95 to 0.94 and foam from 0.05 to 0.06,
    // so progress carries over.
    Step(11);
    EXPECT_TRUE(EffectsShown());
    EXPECT_NEAR(t->C_Dirt.a, 0.94f, 1e-4f);
    EXPECT_NEAR(t->C_SoapFoam.a, 0.06f, 1e-4f);
    EXPECT_FALSE(wash->once);
}

} // namespace
} // namespace tf::test
