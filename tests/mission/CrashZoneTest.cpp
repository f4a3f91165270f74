// A crash zone's own account of the crash: a splash thrown up under the vehicle that drives in, with its sound,
// and a cause on the fail panel under the crash statement; bodies that no crash can fail make no splash.
#include "mission/CrashZone.h"

#include "ZoneFixture.h"

namespace tf::test {
namespace {

constexpr const char* kCause = "You drove into the pond.";

class CrashZoneTest : public ZoneFixture {
protected:
    // A pond's crash zone at x = 20, its splash hidden at the water's surface, and the vehicle at the origin.
    void Build() {
        scene = [this](Engine&) {
            t = Vehicle("Tractor", {0, 0, 0});
            vehicle = t->gameObject();
            SceneObject* water = Zone("Water", "Failed", {20, 0, 0}, {6, 2, 6});
            crash = water->AddComponent<CrashZone>();
            crash->reason = kCause;
            SceneObject* splash = engine->CreateObject("Splash");
            splash->transform().SetPosition({20, 0.2f, 0});
            auto* particles = splash->AddComponent<ParticleSystem>();
            particles->playOnAwake = false;
            auto* noise = splash->AddComponent<AudioSource>();
            noise->clip = MakeClip("splash", 0.5f);
            splash->SetActive(false);
            crash->effect = particles;
            crash->sound = noise;
        };
    }
    ParticleSystem* Splash() const { return crash->effect.get(); }

    CrashZone* crash = nullptr;
    TriggerObject* t = nullptr;
    SceneObject* vehicle = nullptr;
};

TEST_F(CrashZoneTest, TheVehicleGoingInThrowsUpABriefSplashUnderItAndThePanelSaysWhy) {
    Build();
    Play(1);
    MoveTo(vehicle, {18.f, 0.f, 1.5f});
    Step();
    ASSERT_TRUE(Splash()->gameObject()->activeSelf());
    EXPECT_TRUE(Splash()->isPlaying());
    const Vector3 at = Splash()->transform().position();
    EXPECT_FLOAT_EQ(at.x, 18.f);
    EXPECT_FLOAT_EQ(at.z, 1.5f);
    EXPECT_FLOAT_EQ(at.y, 0.2f) << "on the water's surface";
    EXPECT_EQ(ClipsOn(*crash->sound), std::vector<std::string>{"splash"});
    StepSeconds(CrashZone::kBurstSeconds + 0.05f);
    EXPECT_FALSE(Splash()->isPlaying()) << "a burst, not a fountain";

    StepSeconds(2.f);
    ASSERT_TRUE(g.levelFailMenu->activeSelf());
    EXPECT_EQ(g.failStatement->text, "Crashed!!! \n Drive carefully.");
    EXPECT_TRUE(g.failStatement->gameObject()->activeSelf()) << "the statement says more than the title";
    EXPECT_EQ(g.failReason->text, kCause);
    EXPECT_TRUE(g.failReason->gameObject()->activeSelf());
    EXPECT_NE(g.failStatement->alignment, g.failReason->alignment) << "one above the other";
}

TEST_F(CrashZoneTest, APropFallingInMakesNoSplash) {
    SceneObject* crate = nullptr;
    Build();
    auto build = scene;
    scene = [&](Engine& e) {
        build(e);
        crate = Body("Crate", {0, 0, 30}, "Untagged");
    };
    Play(1);
    MoveTo(crate, {20, 0, 0});
    Step(3);
    EXPECT_FALSE(Splash()->gameObject()->activeSelf());
    EXPECT_TRUE(ClipsOn(*crash->sound).empty());
}

} // namespace
} // namespace tf::test
