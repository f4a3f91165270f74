/*
 * Checks which boxes a camera's view volume keeps. The volume is built from a combined projection
 * and view matrix, an eye position and a reach, and Sees then answers for one box at a time. A box
 * counts as seen when part of it reaches into the volume, even if its centre lies outside.
 * PartOfView, multiplied in front of the projection, narrows the test to a rectangle of the
 * picture.
 */
#include "platform/render/ViewVolume.h"

#include <gtest/gtest.h>

namespace tf::gl {
namespace {

// A camera at the origin looking down +z with a 60 degree view, drawing 100 m.
ViewVolume Volume(float reach = 100.f) {
    const Matrix4x4 proj = Matrix4x4::Perspective(60.f, 16.f / 9.f, 0.3f, 1000.f);
    // Flips z, because the projection looks down -z while the scene has +z ahead.
    const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1});
    return ViewVolume(proj * view, Vector3::zero(), reach);
}

TEST(ViewVolumeTest, SkipsWhatTheCameraCannotSee) {
    struct Case {
        const char* what;
        Vector3 centre;
        Vector3 extents; // half sizes
        bool seen;
    };
    // At z = 20 the view is 20 x tan 30 = 11.5 high and 20.5 wide to each side, so the box at x =
    // 22 reaches in with its edge at 20. The last one starts at 110 - 30 = 80, within the reach of
    // 100.
    const Case cases[] = {
        {"ahead", {0, 0, 20}, {1, 1, 1}, true},
        {"behind", {0, 0, -20}, {1, 1, 1}, false},
        {"far to the right", {60, 0, 20}, {1, 1, 1}, false},
        {"far above", {0, 60, 20}, {1, 1, 1}, false},
        {"beyond the draw distance", {0, 0, 150}, {1, 1, 1}, false},
        {"centre behind, reaching into view", {0, 0, -5}, {30, 30, 30}, true},
        {"centre just past the right edge, reaching in", {22, 0, 20}, {2, 2, 2}, true},
        {"centre beyond reach, edge within", {0, 0, 110}, {30, 30, 30}, true},
    };
    const ViewVolume volume = Volume();
    for (const Case& c : cases) EXPECT_EQ(volume.Sees(Bounds{c.centre, c.extents}), c.seen) << c.what;
}

TEST(ViewVolumeTest, APartOfTheViewSkipsWhatShowsOnlyOutsideIt) {
    const Matrix4x4 proj = Matrix4x4::Perspective(60.f, 16.f / 9.f, 0.3f, 1000.f);
    const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1});
    // The lower right quarter of the view.
    const ViewVolume part(ViewVolume::PartOfView(0.5f, 0.f, 0.5f, 0.5f) * proj * view, Vector3::zero(), 100.f);
    EXPECT_TRUE(part.Sees(Bounds{{5, -3, 20}, {1, 1, 1}}));
    EXPECT_FALSE(part.Sees(Bounds{{-5, -3, 20}, {1, 1, 1}})) << "left half";
    EXPECT_FALSE(part.Sees(Bounds{{5, 4, 20}, {1, 1, 1}})) << "upper half";
    EXPECT_TRUE(part.Sees(Bounds{{0, 0, 20}, {1, 1, 1}})) << "across the part's corner";
    // The whole view is the same volume as none.
    const ViewVolume whole(ViewVolume::PartOfView(0.f, 0.f, 1.f, 1.f) * proj * view, Vector3::zero(), 100.f);
    EXPECT_TRUE(whole.Sees(Bounds{{-5, 4, 20}, {1, 1, 1}}));
    EXPECT_FALSE(whole.Sees(Bounds{{60, 0, 20}, {1, 1, 1}}));
}

TEST(ViewVolumeTest, ReachComesFromTheQualityNotTheFarPlane) {
    // Both volumes have their far plane at 1000, so only the reach can decide about a tree at 300.
    const Bounds tree{{0, 0, 300}, {2, 8, 2}};
    EXPECT_FALSE(Volume(200.f).Sees(tree));
    EXPECT_TRUE(Volume(600.f).Sees(tree));
    // Measured to the centre of the box; its near face is at 298.
    EXPECT_FLOAT_EQ(Volume().DistanceTo(tree), 300.f);
}

} // namespace
} // namespace tf::gl
