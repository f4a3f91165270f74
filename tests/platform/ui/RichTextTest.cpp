#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace tf::ui {
namespace {

TEST(RichTextTest, StyleTagsGoOtherAngleBracketsStay) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<b>Left Click</b> to place a waypoint.", "Left Click to place a waypoint."},
        {"Press '<b>P</b>' to cancel path.", "Press 'P' to cancel path."},
        {"<color=#ff0000>Red</color> <size=20>big</size> <i>it</i>", "Red big it"},
        {"2 < 3 and <bold> stays", "2 < 3 and <bold> stays"},
        {"open <b", "open <b"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
}

} // namespace
} // namespace tf::ui
