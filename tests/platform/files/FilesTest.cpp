#include "common/EngineFixture.h"
#include "platform/files/Files.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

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
        Engine withFolder(EngineConfig{configured});
        EXPECT_EQ(Files::PersistentDataPath(), configured);
        EXPECT_TRUE(fs::is_directory(configured));
    }
    const fs::path temp = Files::PersistentDataPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(Files::PersistentDataPath(), temp);
    {
        Engine other;
        EXPECT_NE(Files::PersistentDataPath(), temp);
    }
    engine->MakeCurrent();
    engine.reset();
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(FilesTest, WholeFilesRoundTripAndReplace) {
    const fs::path text = dir.Path() / "sub" / "a.json";
    EXPECT_TRUE(Files::WriteAllText(text, "{\"Version\":5}"));
    EXPECT_TRUE(Files::WriteAllText(text, "{\"Version\":6}"));
    EXPECT_EQ(Files::ReadAllText(text), "{\"Version\":6}");

    const fs::path bytes = dir.Path() / "icon.png";
    const std::vector<std::uint8_t> data{0x89, 0, 0xFF, '\n', 7};
    EXPECT_TRUE(Files::WriteAllBytes(bytes, data));
    EXPECT_EQ(Files::ReadAllBytes(bytes), data);
    EXPECT_TRUE(Files::WriteAllBytes(bytes, {}));
    EXPECT_EQ(Files::ReadAllBytes(bytes), std::vector<std::uint8_t>{});

    // Nothing but the two files is left behind.
    int entries = 0;
    for (auto& e : fs::recursive_directory_iterator(dir.Path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 2);
}

TEST_F(FilesTest, MissingFilesReadAsNoneAndDeleteIsIdempotent) {
    const fs::path file = dir.Path() / "gone.png";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(file), std::nullopt);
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
    EXPECT_EQ(entries, 1);
    EXPECT_GE(Log::Lines().size(), 2u);
}

} // namespace
} // namespace tf
