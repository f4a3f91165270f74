#include "content/TurningReel.h"
#include "common/EngineFixture.h"
#include "platform/math/Quaternion.h"

namespace tf::content {
namespace {

class TurningReelTest : public test::EngineFixture {
protected:
    void SetUp() override {
        head = engine->CreateObject("Head");
        head->transform().SetRotation(Quaternion::Euler(0.f, 90.f, 0.f)); // heading along +x
        SceneObject* r = engine->CreateObject("Reel", head);
        r->transform().SetLocalPosition({0.f, 1.4f, 1.f});
        reel = r->AddComponent<TurningReel>();
        Step();
    }
    float Turned() const { return Quaternion::Angle(Quaternion::identity(), reel->transform().localRotation()); }

    SceneObject* head = nullptr;
    TurningReel* reel = nullptr;
};

// The reel sweeps as the head goes forward, by the ground covered, and waits while it stands or backs up.
TEST_F(TurningReelTest, TurnsWithTheGroundCoveredForwardOnly) {
    Step(5);
    EXPECT_NEAR(Turned(), 0.f, 1e-3f) << "standing";
    head->transform().SetPosition({-0.4f, 0.f, 0.f});
    Step();
    EXPECT_NEAR(Turned(), 0.f, 1e-3f) << "backing up";
    head->transform().SetPosition({-0.1f, 0.f, 0.f});
    Step();
    EXPECT_NEAR(Turned(), reel->TurnFor(0.3f), 0.05f);
    EXPECT_GT(reel->TurnFor(0.3f), 30.f) << "bats outrun the ground: 0.3 m at 0.5 m radius";
    EXPECT_EQ(reel->TurnFor(-1.f), 0.f);
}

} // namespace
} // namespace tf::content
