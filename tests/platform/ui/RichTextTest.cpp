/*
 * Checks that style tags are stripped from text, and that the same markup can be split into bold
 * and regular runs.
 */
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

// Bold tags nest: in "<b><b>x</b>y</b>z" the first closing tag leaves y bold, yet still starts a
// new run. Italic tags vanish without cutting, so "a " and "b" join. A stray closing tag adds no
// empty run, and empty input gives no runs.
TEST(RichTextTest, BoldTagsCutTheTextIntoRunsOfOneWeight) {
    using Runs = std::vector<RichTextRun>;
    struct Case {
        const char* in;
        Runs out;
    } cases[] = {
        {"<b>Left Click</b> to place a waypoint.", Runs{{"Left Click", true}, {" to place a waypoint.", false}}},
        {"Press '<b>P</b>' to cancel path.", Runs{{"Press '", false}, {"P", true}, {"' to cancel path.", false}}},
        {"<b>a <i>b</i></b> c", Runs{{"a b", true}, {" c", false}}},
        {"<b><b>x</b>y</b>z", Runs{{"x", true}, {"y", true}, {"z", false}}},
        {"</b>plain <bold>", Runs{{"plain <bold>", false}}},
        {"", Runs{}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitRichText(c.in), c.out) << c.in;
}

} // namespace
} // namespace tf::ui
