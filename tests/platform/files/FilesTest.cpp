/*
 * Checks file reads, writes and deletion against real files in a temporary folder, along with the
 * lifetime of the engine's data folder. The fixture supplies a running engine, since the data path
 * follows whichever engine is current, and each test builds its paths under its own folder.
 * Failures are judged twice: by the returned value and by the lines left in the shared log. A test
 * that counts lines exactly therefore clears the log first.
 */
#include "platform/files/Files.h"
#include "common/EngineFixture.h"
#include "platform/store/TempDir.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace tf {
namespace {

class FilesTest : public test::EngineFixture {
protected:
    test::TempDir dir;
};

TEST_F(FilesTest, DataFolderIsTheEnginesOrATemporaryOneRemovedWithIt) {
    const fs::path configured = dir.Path() / "data" / "nested";
    {
        // Nothing here creates data/nested beforehand, so the directory check below shows that the
        // engine makes both levels itself.
        Engine withFolder(EngineConfig{configured});
        EXPECT_EQ(Files::PersistentDataPath(), configured);
        EXPECT_TRUE(fs::is_directory(configured));
    }
    const fs::path temp = Files::PersistentDataPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_TRUE(fs::is_directory(temp));
    // Asking again must give the same folder, not a fresh temporary one per call.
    EXPECT_EQ(Files::PersistentDataPath(), temp);
    {
        Engine other;
        EXPECT_NE(Files::PersistentDataPath(), temp);
    }
    // The path is looked up through the current engine, and another engine has just come and gone.
    // The fixture's engine is made current again before it is destroyed, and its temporary folder
    // must go with it.
    engine->MakeCurrent();
    engine.reset();
    EXPECT_FALSE(fs::exists(temp));
}

// Every whole-file read is bounded: anything but a regular file within the cap is refused with one line.
TEST_F(FilesTest, ReadsRefuseWhatIsNotASmallRegularFile) {
    // Opening a pipe that has no writer would block, so the file type has to be checked before any
    // read starts.
    const fs::path fifo = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path big = dir.Path() / "big.json";
    ASSERT_TRUE(Files::WriteAllText(big, std::string(Files::kMaxReadBytes + 1, ' ')));
    const fs::path capped = dir.Path() / "capped.json";
    ASSERT_TRUE(Files::WriteAllText(capped, std::string(Files::kMaxReadBytes, ' ')));
    const struct {
        fs::path file;
        const char* why;
    } refused[] = {
        {dir.Path(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {big, "larger than 512 kB"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        Log::Clear();
        EXPECT_FALSE(Files::ReadAllText(c.file));
        EXPECT_FALSE(Files::ReadAllBytes(c.file));
        // One line from each of the two reads; a refusal that logged twice would make this 3 or 4.
        ASSERT_EQ(Log::Lines().size(), 2u);
        EXPECT_EQ(Log::Lines()[0].text, "Could not read " + c.file.string() + ": " + c.why);
    }
    Log::Clear();
    // The cap is inclusive: exactly kMaxReadBytes is accepted, one byte more is refused unless the
    // caller passes a higher limit, as the next line does.
    EXPECT_EQ(Files::ReadAllText(capped)->size(), Files::kMaxReadBytes);
    EXPECT_EQ(Files::ReadAllBytes(big, Files::kMaxReadBytes + 1)->size(), Files::kMaxReadBytes + 1);
    EXPECT_FALSE(Files::ReadAllText(dir.Path() / "missing.json"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FilesTest, WholeFilesRoundTripAndReplace) {
    // The sub folder does not exist, so the first write has to create it.
    const fs::path text = dir.Path() / "sub" / "a.json";
    EXPECT_TRUE(Files::WriteAllText(text, "{\"Version\":5}"));
    EXPECT_TRUE(Files::WriteAllText(text, "{\"Version\":6}"));
    EXPECT_EQ(Files::ReadAllText(text), "{\"Version\":6}");

    const fs::path bytes = dir.Path() / "icon.png";
    // A zero byte, 0xFF and a newline would expose any text handling or stop at a terminator.
    const std::vector<std::uint8_t> data{0x89, 0, 0xFF, '\n', 7};
    EXPECT_TRUE(Files::WriteAllBytes(bytes, data));
    EXPECT_EQ(Files::ReadAllBytes(bytes), data);
    EXPECT_TRUE(Files::WriteAllBytes(bytes, {}));
    // An empty file reads as an engaged optional holding no bytes, which differs from the nullopt
    // of a missing file.
    EXPECT_EQ(Files::ReadAllBytes(bytes), std::vector<std::uint8_t>{});

    // Nothing but the two files is left behind.
    int entries = 0;
    // Folders add 0 here, so sub is not counted; a leftover temporary file would raise the total
    // to 3.
    for (auto& e : fs::recursive_directory_iterator(dir.Path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 2);
}

TEST_F(FilesTest, MissingFilesReadAsNoneAndDeleteIsIdempotent) {
    const fs::path file = dir.Path() / "gone.png";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(file), std::nullopt);
    // Deleting what is not there counts as success, so callers need no existence check first.
    EXPECT_TRUE(Files::Delete(file));
    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(dir.Path())); // a folder is not a file
}

TEST_F(FilesTest, FailedWriteLeavesNoTraceAndIsReported) {
    // A folder stands where the file should go: the rename fails and the folder is untouched.
    const fs::path blocked = dir.Path() / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(Files::WriteAllText(blocked, "new"));
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // A file stands where the parent folder should be.
    ASSERT_TRUE(Files::WriteAllText(dir.Path() / "plain", "old"));
    EXPECT_FALSE(Files::WriteAllText(dir.Path() / "plain" / "child", "new"));
    EXPECT_EQ(Files::ReadAllText(dir.Path() / "plain"), "old");

    int entries = 0;
    for (auto& e : fs::recursive_directory_iterator(dir.Path())) entries += e.is_regular_file();
    // The one file is plain; neither failed write may leave a partial or temporary file beside it.
    EXPECT_EQ(entries, 1);
    EXPECT_GE(Log::Lines().size(), 2u);
}

} // namespace
} // namespace tf
