// Names for the screenshot key's pictures: the local time, and a number that never reuses a file's name.
#include "platform/render/ScreenshotPath.h"

#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <cstdlib>
#include <fstream>

namespace tf::test {
namespace {

// Pins the time zone to UTC for the length of each test, because the names are built from local
// time and the expected ones are fixed text.
class ScreenshotPathTest : public ::testing::Test {
protected:
    // The old value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned.
    ScreenshotPathTest() : zone(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed TZ.
        tzset();
        Log::SetEcho(false);
        Log::Clear();
    }
    ~ScreenshotPathTest() override {
        if (zone.empty()) unsetenv("TZ");
        else setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    static constexpr std::time_t kNoonNewYear = 1767268800; // 2026-01-01 12:00:00 UTC
    std::string zone;
    TempDir dir;
};

TEST_F(ScreenshotPathTest, NamesCountUpPastFilesAlreadyThere) {
    const auto folder = dir.Path() / "screenshots";
    const auto first = NextScreenshotPath(folder, kNoonNewYear);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, folder / "shot-20260101-120000-1.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A number counts as taken once its file exists: with 1 and 2 on disk the next name gets 3.
    std::ofstream(*first) << "png";
    std::ofstream(folder / "shot-20260101-120000-2.png") << "png";
    EXPECT_EQ(NextScreenshotPath(folder, kNoonNewYear), folder / "shot-20260101-120000-3.png");
    // 61 seconds later the stamp reads 12:01:01, and numbering starts again at 1 for the new
    // stamp.
    EXPECT_EQ(NextScreenshotPath(folder, kNoonNewYear + 61), folder / "shot-20260101-120101-1.png");
}

TEST_F(ScreenshotPathTest, AFolderThatCannotBeMadeGivesNoNameAndALogLine) {
    // A plain file in the place of the parent folder makes creating the subfolder fail.
    std::ofstream(dir.Path() / "taken") << "a file, not a folder";
    const auto folder = dir.Path() / "taken" / "screenshots";
    EXPECT_FALSE(NextScreenshotPath(folder, kNoonNewYear));
    ASSERT_EQ(Log::Lines().size(), 1u);
    // rfind from position 0 tests for a prefix, which leaves the system's own error text after the
    // colon open.
    EXPECT_EQ(Log::Lines()[0].text.rfind("Cannot create the screenshot folder " + folder.string() + ": ", 0), 0u);
}

} // namespace
} // namespace tf::test
