// Which bush or patch the guide sends a working driver to: one it can steer onto, ahead and outside its turning circles.
#include "mission/WorkTarget.h"

#include "common/EngineFixture.h"
#include "mission/PlowingScript.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf::test {
namespace {

TEST(WorkTarget, PicksABushAheadOutsideTheTurningCirclesOverANearerOneBesideOrBehind) {
    // The vehicle at the origin heading north (+z), turning no tighter than 7 m, its machine reaching 1 m aside.
    const Vector3 at{}, north{0.f, 0.f, 1.f};
    const struct {
        const char* name;
        std::vector<Vector3> bushes;
        int kept;
        int chosen;
    } cases[] = {
        {"none left", {}, -1, -1},
        {"close beside, inside the circle, loses to one further ahead", {{4.f, 0.f, 2.f}, {1.f, 0.f, 18.f}}, -1, 1},
        {"close behind loses to one ahead", {{0.f, 0.f, -3.f}, {-2.f, 0.f, 15.f}}, -1, 1},
        {"of two ahead, the one off to the side costs its turn", {{9.f, 0.f, 9.f}, {0.f, 0.f, 13.f}}, -1, 1},
        {"only one, beside: it is still the target", {{3.f, 0.f, 1.f}}, -1, 0},
        {"none in reach: the one the shortest turn away", {{0.f, 0.f, -5.f}, {3.f, 0.f, 1.f}}, -1, 1},
        {"a kept target stays against one a little cheaper", {{0.f, 0.f, 20.f}, {0.f, 0.f, 17.f}}, 0, 0},
        {"and yields to one clearly cheaper", {{0.f, 0.f, 30.f}, {0.f, 0.f, 10.f}}, 0, 1},
        {"and yields once it falls inside a circle", {{5.f, 0.f, 2.f}, {0.f, 0.f, 25.f}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PickReachable(at, north, 7.f, 1.f, c.bushes, c.kept), c.chosen);
    }
}

TEST(WorkTarget, TheTurningCircleTurnsWithTheHeading) {
    // Heading east (+x): a bush 3 m to the south lies inside the right-hand circle.
    const std::vector<Vector3> bushes{{1.f, 0.f, -3.f}, {16.f, 0.f, 2.f}};
    EXPECT_EQ(PickReachable({}, {1.f, 0.f, 0.f}, 7.f, 0.f, bushes), 1);
    // At a crawl the circle is small and the near one is in reach.
    EXPECT_EQ(PickReachable({}, {1.f, 0.f, 0.f}, 1.f, 0.f, bushes), 0);
}

// A bush close ahead but inside a turning circle is still on course when the machine reaches it driving
// straight on: a wide planer takes it where a narrow one would have to turn away for it.
TEST(WorkTarget, ABushAheadWithinTheMachinesReachIsOnCourse) {
    const std::vector<Vector3> bushes{{2.f, 0.f, 4.f}, {8.f, 0.f, 20.f}};
    EXPECT_EQ(PickReachable({}, {0.f, 0.f, 1.f}, 7.f, 3.5f, bushes), 0);
    EXPECT_EQ(PickReachable({}, {0.f, 0.f, 1.f}, 7.f, 1.f, bushes), 1);
}

using WorkTargetScene = EngineFixture;

// A tractor with a plow heads for a patch still to plow; a worked patch, a tractor without a working machine
// and a finished field give no target.
TEST_F(WorkTargetScene, APatchLeftIsTheTargetOnlyWhileTheMachineWorksTheField) {
    SceneObject* tractor = engine->CreateObject("Tractor");
    SceneObject* plow = tractor->CreateChild("WorkZone");
    plow->tag = "PlowGround";
    plow->AddComponent<BoxCollider>()->SetTrigger(true);
    const auto patch = [&](const Vector3& at) {
        SceneObject* p = engine->CreateObject("Patch");
        p->transform().SetPosition(at);
        p->AddComponent<PlowingScript>();
        return p;
    };
    SceneObject* worked = patch({0.f, 0.f, 8.f});
    patch({-2.f, 0.f, 20.f});
    patch({0.f, 0.f, -6.f});
    Step();
    engine->Destroy(worked->GetComponent<PlowingScript>());
    Step();
    Vector3 at;
    ASSERT_TRUE(WorkTarget(*tractor, at));
    EXPECT_FLOAT_EQ(at.z, 20.f) << "the one ahead, not the worked one nor the one behind";

    PlowingScript::Done = true;
    EXPECT_FALSE(WorkTarget(*tractor, at)) << "the field is done";
    PlowingScript::Done = false;
    plow->SetActive(false);
    EXPECT_FALSE(WorkTarget(*tractor, at)) << "no machine at work";
}

} // namespace
} // namespace tf::test
