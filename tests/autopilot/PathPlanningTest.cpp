// The autopilot's geometry: following a polyline on the ground, and laying lanes over a field so that every
// patch lies within the machine's reach of a lane.
#include "autopilot/FieldCoverage.h"
#include "autopilot/PathFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tf {
namespace {

// Distance on the ground from p to the segment a-b.
float ToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab{b.x - a.x, 0.f, b.z - a.z};
    const Vector3 ap{p.x - a.x, 0.f, p.z - a.z};
    const float l2 = ab.x * ab.x + ab.z * ab.z;
    const float t = l2 > 0.f ? std::clamp((ap.x * ab.x + ap.z * ab.z) / l2, 0.f, 1.f) : 0.f;
    return std::hypot(ap.x - ab.x * t, ap.z - ab.z * t);
}

std::vector<Vector3> Grid(int columns, int rows, float cell, const Vector3& center) {
    std::vector<Vector3> g;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g.push_back(center + Vector3{(c - 0.5f * (columns - 1)) * cell, 0.f, (r - 0.5f * (rows - 1)) * cell});
    return g;
}

TEST(PathFollower, PicksUpThePathAheadAndLooksAlongIt) {
    PathFollower path({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    path.StartFrom({0.5f, 0, 6});
    // Projected at z = 6 on the first leg: 4 m to the corner, then along the second leg.
    const Vector3 target = path.Target({0.5f, 0, 6}, 6.f);
    EXPECT_NEAR(target.x, 2.f, 1e-4f);
    EXPECT_NEAR(target.z, 10.f, 1e-4f);
    EXPECT_NEAR(path.Remaining({0.5f, 0, 6}), 0.5f + 4.f + 10.f, 1e-4f);
    // The lookahead stops at the end.
    EXPECT_NEAR(path.Target({0, 0, 9}, 50.f).x, 10.f, 1e-4f);
}

TEST(PathFollower, EndsAtItsEndButNotWhenPassingItFarOff) {
    PathFollower path({{0, 0, 0}, {0, 0, 10}});
    path.StartFrom({0, 0, 0});
    EXPECT_TRUE(path.Update({0, 0, 5}));
    EXPECT_TRUE(path.Update({8, 0, 10.5f})) << "level with the end but 8 m beside it";
    EXPECT_FALSE(path.finished());
    EXPECT_FALSE(path.Update({0.3f, 0, 9.8f}));
    EXPECT_TRUE(path.finished());

    PathFollower overshot({{0, 0, 0}, {0, 0, 10}});
    overshot.StartFrom({0, 0, 0});
    EXPECT_FALSE(overshot.Update({1.f, 0, 11.5f})) << "just past the end, close by";
}

TEST(PathFollower, BeginLeadsFromWhereTheVehicleIsToTheFirstPoint) {
    PathFollower path({{10, 0, 0}, {10, 0, 10}});
    path.Begin({0, 0, 0});
    EXPECT_NEAR(path.Remaining({0, 0, 0}), 20.f, 1e-4f);
    const Vector3 target = path.Target({0, 0, 0}, 4.f);
    EXPECT_NEAR(target.x, 4.f, 1e-4f);
    EXPECT_NEAR(target.z, 0.f, 1e-4f);
}

TEST(FieldCoverage, LanesBringEveryPatchWithinReachAndStartAtTheNearEnd) {
    const struct {
        int columns, rows;
        float cell, reach;
        Vector3 from;
    } fields[] = {
        {4, 4, 5.f, 3.5f, {0, 0, -20}}, {5, 4, 5.f, 3.5f, {40, 0, 0}}, {4, 3, 6.f, 4.f, {-30, 0, 5}},
        {5, 4, 6.f, 2.25f, {0, 0, 40}}, {1, 6, 5.f, 3.5f, {0, 0, 0}},  {15, 14, 2.2f, 3.5f, {3, 0, -30}},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(std::to_string(f.columns) + "x" + std::to_string(f.rows) + " reach " + std::to_string(f.reach));
        const std::vector<Vector3> targets = Grid(f.columns, f.rows, f.cell, {17, 0, 44});
        const CoverageTool tool{f.reach, 0.5f * f.cell, 4.f};
        const std::vector<Vector3> lanes = PlanCoverage(targets, tool, f.from);
        ASSERT_GE(lanes.size(), 2u);
        ASSERT_EQ(lanes.size() % 2, 0u);
        for (const Vector3& t : targets) {
            float nearest = 1e9f;
            for (size_t i = 0; i + 1 < lanes.size(); i += 2)
                nearest = std::min(nearest, ToSegment(t, lanes[i], lanes[i + 1]));
            // The machine reaches the patch with a metre to spare.
            EXPECT_LE(nearest, tool.reach + tool.targetHalf - 1.f + 1e-3f);
        }
        // The vehicle, off one end of the lanes, starts on that end.
        const auto distance = [&](const Vector3& p) { return std::hypot(p.x - f.from.x, p.z - f.from.z); };
        EXPECT_LT(distance(lanes[0]), distance(lanes[1]));
    }
}

TEST(FieldCoverage, NothingToWorkPlansNothing) { EXPECT_TRUE(PlanCoverage({}, CoverageTool{}, {}).empty()); }

} // namespace
} // namespace tf
