/*
 * Plays parsed script steps frame by frame and checks in which real frame each one comes out. The
 * timeline is asked once per frame for its due steps and calls back to learn whether a named
 * object can be pressed. A wait stops script time, so whatever follows shifts by the frames spent
 * waiting. Steps may also be added during play, and a wait that is never answered ends the script.
 */
#include "platform/input/ScriptTimeline.h"
#include "platform/engine/Log.h"
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// The frames (counted from 1) in which each step with a key was played, as "key@frame".
std::vector<std::string> Play(ScriptTimeline& timeline, int frames, const ScriptTimeline::Ready& ready) {
    // Steps are recorded in the order returned, so a comparison checks both order and frame. This
    // frame counter is hidden from the callback; tests whose answer depends on the frame run their
    // own loop.
    std::vector<std::string> played;
    for (int f = 1; f <= frames; ++f)
        for (const ScriptStep& s : timeline.Next(ready)) played.push_back(s.key + "@" + std::to_string(f));
    return played;
}

TEST(ScriptTimelineTest, AWaitHoldsScriptTimeUntilItsObjectCanBePressedThenFramesCountOn) {
    Log::SetEcho(false);
    const auto steps = InputScript::Parse("2 key a down\n"
                                          "5 wait PlayButton\n"
                                          "5 key b down\n"
                                          "7 key c down\n"
                                          "7 wait ContinueButton\n"
                                          "8 key d down\n");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Wait);
    EXPECT_EQ(steps[1].key, "PlayButton");
    // PlayButton comes up in frame 9, ContinueButton in frame 20; a ready object at once costs no frame.
    int frame = 0;
    // Captures the counter by reference, so the answer changes as the loop below advances.
    const auto ready = [&frame](const std::string& name) {
        return (name == "PlayButton" && frame >= 9) || (name == "ContinueButton" && frame >= 20);
    };
    ScriptTimeline timeline(steps);
    std::vector<std::string> played;
    for (frame = 1; frame <= 30; ++frame)
        for (const ScriptStep& s : timeline.Next(ready)) played.push_back(s.key + "@" + std::to_string(frame));
    // The first wait ends in frame 9 instead of 5, which shifts b to 9 and c from 7 to 11. The
    // second wait ends in frame 20, so d, one script frame later, plays in 21.
    EXPECT_EQ(played, (std::vector<std::string>{"a@2", "b@9", "c@11", "d@21"}));
    EXPECT_TRUE(timeline.ended());

    // Playing uses a timeline up, so the second run needs a new one.
    ScriptTimeline atOnce(steps);
    EXPECT_EQ(Play(atOnce, 10, [](const std::string&) { return true; }),
              (std::vector<std::string>{"a@2", "b@5", "c@7", "d@8"}));
}

TEST(ScriptTimelineTest, AWaitForWhatNeverComesEndsTheScriptWithALogLine) {
    Log::SetEcho(false);
    Log::Clear();
    ScriptTimeline timeline(InputScript::Parse("1 wait NoSuchButton\n2 key a down\n"));
    // Runs 100 frames past the limit to show that the key after the abandoned wait is never
    // played.
    const auto played = Play(timeline, ScriptTimeline::kMaxWaitFrames + 100, [](const std::string&) { return false; });
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(timeline.ended());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("NoSuchButton"), std::string::npos);
    // A missing name is no different, and nothing answers at all without a screen to ask.
    ScriptTimeline unanswered(InputScript::Parse("1 wait PlayButton\n2 key a down\n"));
    EXPECT_TRUE(Play(unanswered, ScriptTimeline::kMaxWaitFrames + 100, nullptr).empty());
}

TEST(ScriptTimelineTest, StepsAddedWhilePlayingComeInScriptTimeAndNeverInThePast) {
    Log::SetEcho(false);
    ScriptTimeline timeline(InputScript::Parse("3 wait ContinueButton\n10 key z down\n"));
    int frame = 0;
    const auto ready = [&frame](const std::string&) { return frame >= 6; };
    std::vector<std::string> played;
    for (frame = 1; frame <= 20; ++frame) {
        // The wait at 3 ended in frame 6, so real frames now run 3 ahead of script frames; that
        // also puts z, at 10, in frame 13. Both steps are added before this frame's Next call, so
        // the late one can still play in frame 8.
        if (frame == 8) {
            ScriptStep late;
            late.key = "late";
            late.frame = 1; // already past: the next frame
            timeline.Add(late);
            ScriptStep before;
            before.key = "y";
            before.frame = 9; // script frame 9 is real frame 12 after the wait
            timeline.Add(before);
        }
        for (const ScriptStep& s : timeline.Next(ready)) played.push_back(s.key + "@" + std::to_string(frame));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"late@8", "y@12", "z@13"}));
}

} // namespace
} // namespace tf
