#include "platform/engine/Log.h"
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(InputScriptTest, CommandsParseInFrameOrderAndBadLinesAreSkipped) {
    Log::SetEcho(false);
    Log::Clear();
    const auto steps = InputScript::Parse(
        "# click the mode button, then drive\n"
        "12 down 640 360\n"
        "10 move 640 360   # hover first\n"
        "13 up 640 360\n"
        "20 key Right down\n"
        "\n"
        "x move 1 2\n"
        "21 key Right sideways\n"
        "0 move 1 1\n"
        "22 jump\n"
        "30 click PlayButton\n"
        "31 click\n");
    using K = InputScript::Step::Kind;
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[0].kind, K::Move);
    EXPECT_EQ(steps[1].kind, K::Down);
    EXPECT_EQ(steps[1].x, 640);
    EXPECT_EQ(steps[1].y, 360);
    EXPECT_EQ(steps[2].kind, K::Up);
    EXPECT_EQ(steps[3].kind, K::KeyDown);
    EXPECT_EQ(steps[3].key, "Right");
    EXPECT_EQ(steps[4].kind, K::Click);
    EXPECT_EQ(steps[4].key, "PlayButton");
    EXPECT_EQ(Log::Lines().size(), 5u); // one line for each skipped command
}

} // namespace
} // namespace tf
