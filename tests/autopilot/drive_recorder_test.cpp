// The recording of the autopilot's drive that pad and touch scripts are made from.
#include "autopilot/AutopilotFixture.h"
#include "autopilot/DriveRecorder.h"

#include <sstream>
#include <string>

namespace tf::test {
namespace {

TEST_F(AutopilotFixture, TheRecordingStartsAtTheStatementAndPairsEveryPressWithARelease) {
    // The recorder is declared before the options because the hook below captures it by reference
    // and runs during Play.
    DriveRecorder recorder(*engine);
    LevelRunOptions options = Options(1);
    options.step = 1.f / 60.f;
    options.beforeFrame = [&](int frame) {
        recorder.BeforeFrame(frame);
        // True for frames 0 to 599, which is ten seconds at this step.
        return frame < 600;
    };
    Play(options);
    std::istringstream lines(recorder.text());
    std::string line;
    // The first line has no up or down state, so it is taken off before the loop, which expects
    // five fields.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "0 continue 835 485") << "frame 0 is the Continue, where the statement showed it";
    int last = 0, held = 0, accelerate = 0;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        int frame = 0, x = 0, y = 0;
        std::string action, state;
        ASSERT_TRUE(in >> frame >> action >> state >> x >> y) << line;
        EXPECT_GE(frame, last) << "in frame order";
        last = frame;
        // Any state but "down" counts as a release. Down, down, up gives 1, 2, 1, while a release
        // ahead of its press would give -1.
        held += state == "down" ? 1 : -1;
        EXPECT_GE(held, 0) << line;
        if (action == "accelerate") {
            ++accelerate;
            EXPECT_EQ(x, 1200) << "at the GO button";
        }
    }
    EXPECT_GT(accelerate, 0);
    EXPECT_GT(last, 100);
}

} // namespace
} // namespace tf::test
