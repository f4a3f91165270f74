#include "platform/render/SceneBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tf::gl {
namespace {

// The offscreen picture never asks the driver for more than it allows, nor more than the memory budget, and
// keeps the window's proportions.
TEST(SceneBufferTest, ThePictureKeepsWithinTheSideLimitAndTheBudget) {
    const struct {
        int w, h;
        float scale;
        int maxSide, expectW, expectH;
    } cases[] = {
        {1280, 720, 1.f, 8192, 1280, 720},
        {1280, 720, 0.5f, 8192, 640, 360},
        {32767, 32767, 1.f, 16384, 5792, 5792}, // the budget binds before the side
        {20000, 100, 1.f, 8192, 8192, 40},      // the side binds
        {100, 20000, 2.f, 8192, 40, 8192},
        {1, 1, 0.01f, 8192, 1, 1},
        {1280, 720, std::numeric_limits<float>::quiet_NaN(), 8192, 1280, 720},
        {1280, 720, -1.f, 8192, 1280, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.scale));
        int w = 0, h = 0;
        SceneBuffer::FitPicture(c.w, c.h, c.scale, c.maxSide, w, h);
        EXPECT_EQ(w, c.expectW);
        EXPECT_EQ(h, c.expectH);
        EXPECT_LE(static_cast<long long>(w) * h, SceneBuffer::kMaxPixels);
    }
}

TEST(SceneBufferTest, OnlyAWholeEnlargementIsDrawnUnfiltered) {
    const struct {
        int windowW, windowH, w, h;
        bool whole;
    } cases[] = {
        {1280, 720, 640, 360, true},   // twice
        {1920, 1080, 640, 360, true},  // three times
        {1280, 720, 1280, 720, false}, // the same size
        {1280, 720, 896, 504, false},  // 0.7
        {1280, 720, 640, 240, false},  // twice across, three times down
        {1281, 720, 640, 360, false},
        {1280, 720, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneBuffer::WholeMultiple(c.windowW, c.windowH, c.w, c.h), c.whole)
            << c.w << " x " << c.h << " on " << c.windowW << " x " << c.windowH;
}

} // namespace
} // namespace tf::gl
