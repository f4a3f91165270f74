// Which bush the guide sends a planing driver to: one it can steer onto, ahead and outside its turning circles.
#include "mission/BushTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf::test {
namespace {

TEST(BushTarget, PicksABushAheadOutsideTheTurningCirclesOverANearerOneBesideOrBehind) {
    // The vehicle at the origin heading north (+z), turning no tighter than 7 m.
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
        EXPECT_EQ(PickReachable(at, north, 7.f, c.bushes, c.kept), c.chosen);
    }
}

TEST(BushTarget, TheTurningCircleTurnsWithTheHeading) {
    // Heading east (+x): a bush 3 m to the south lies inside the right-hand circle.
    const std::vector<Vector3> bushes{{1.f, 0.f, -3.f}, {16.f, 0.f, 2.f}};
    EXPECT_EQ(PickReachable({}, {1.f, 0.f, 0.f}, 7.f, bushes), 1);
    // At a crawl the circle is small and the near one is in reach.
    EXPECT_EQ(PickReachable({}, {1.f, 0.f, 0.f}, 1.f, bushes), 0);
}

} // namespace
} // namespace tf::test
