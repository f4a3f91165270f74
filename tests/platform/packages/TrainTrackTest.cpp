#include "common/EngineFixture.h"
#include "platform/packages/SplineTrack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

class TrainTrackTest : public EngineFixture {
protected:
    SplineTrack* MakeTrack(std::vector<Vector3> points, bool loop = false) {
        auto* t = engine->CreateObject("Track")->AddComponent<SplineTrack>();
        t->loop = loop;
        t->SetPoints(std::move(points));
        return t;
    }
};

TEST_F(TrainTrackTest, StraightTrackIsMeasuredInMetresAndPlacedByItsObject) {
    SplineTrack* t = MakeTrack({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    EXPECT_NEAR(t->length(), 100.f, 1e-3f);
    EXPECT_EQ(t->PositionAt(30.f), Vector3(0, 0, 30));
    EXPECT_EQ(t->DirectionAt(30.f), Vector3::forward());
    // Clamped at the ends of an open track.
    EXPECT_EQ(t->PositionAt(-5.f), Vector3(0, 0, 0));
    EXPECT_EQ(t->PositionAt(150.f), Vector3(0, 0, 100));
    EXPECT_NEAR(t->NearestDistance({3, 0, 42}), 42.f, 1e-3f);

    // Moving and turning the object moves the curve with it.
    t->transform().SetPosition({10, 0, 0});
    t->transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(Vector3::Distance(t->PositionAt(30.f), {40, 0, 0}), 0.f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(t->DirectionAt(30.f), Vector3::right()), 0.f, 1e-4f);
}

TEST_F(TrainTrackTest, CurvePassesThroughItsPointsAndLoopsBack) {
    // A square of side 40: the smooth loop runs through every corner, bulging out between them.
    const std::vector<Vector3> square = {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}};
    SplineTrack* t = MakeTrack(square, true);
    const float len = t->length();
    EXPECT_GT(len, 4 * 40.f);
    EXPECT_LT(len, 180.f);
    for (const Vector3& p : square) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.z);
        EXPECT_LT(Vector3::Distance(t->PositionAt(t->NearestDistance(p)), p), 1e-3f);
    }
    EXPECT_LT(Vector3::Distance(t->PositionAt(len + 5.f), t->PositionAt(5.f)), 1e-3f);
    EXPECT_LT(Vector3::Distance(t->PositionAt(-5.f), t->PositionAt(len - 5.f)), 1e-3f);
    // Heading at the corners is diagonal, as a smooth curve through a square must be.
    const Vector3 d = t->DirectionAt(t->NearestDistance({40, 0, 0}));
    EXPECT_NEAR(d.x, d.z, 0.05f);
}

TEST_F(TrainTrackTest, EmptyOrSinglePointTrackStaysPut) {
    SplineTrack* empty = MakeTrack({});
    empty->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(empty->length(), 0.f);
    EXPECT_EQ(empty->PositionAt(10.f), Vector3(1, 2, 3));
    SplineTrack* one = MakeTrack({{5, 0, 5}}, true);
    EXPECT_EQ(one->length(), 0.f);
    EXPECT_EQ(one->PositionAt(10.f), Vector3(5, 0, 5));
}

} // namespace
} // namespace tf::test
