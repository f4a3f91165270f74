/*
 * Feeds SettingsStore files that are cut short, overwritten, foreign or unreachable and checks how
 * OpenFile recovers. Damaged bytes are written at the store's path; opening must move them aside
 * under a numbered name, start a new store with the keys that could still be read, and log one
 * error. OpenAndExpectRecovery holds these checks and hands back the open store, so that a test
 * can go on writing. The remaining tests cover the two neighbouring cases: an empty file, which is
 * no damage, and a path where no file can be made, which gives a store in memory.
 */
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ErrorTexts() {
    std::vector<std::string> out;
    for (const auto& line : Log::Lines())
        if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
}

// Compares without printing the bytes: a damaged file is mostly binary.
void ExpectBytes(const fs::path& file, const std::string& expected) {
    const std::string actual = test::ReadBytes(file);
    EXPECT_TRUE(actual == expected) << file << " holds " << actual.size() << " bytes, expected " << expected.size();
}

// Appends with += because / would add a folder level: settings.db and 1 give
// settings.db.damaged-1.
fs::path Aside(const fs::path& file, int n) {
    fs::path out = file;
    out += ".damaged-" + std::to_string(n);
    return out;
}

// A sound database file (512-byte pages) whose "settings" table has other columns than the store's.
std::string ForeignSchemaFile() {
    using namespace std::string_view_literals;
    std::string bytes(1024, '\0');
    // Overwrites as many bytes as it puts in, so the later offsets stay valid and the size stays
    // 1024.
    const auto put = [&](size_t at, std::string_view run) { bytes.replace(at, run.size(), run); };
    // The sv suffix keeps the length of the literal; passed as a plain C string, it would end at
    // the first zero byte.
    put(0x000, "SQLite format 3\0\x02\0\x01\x01\0@  \0\0\0\x01\0\0\0\x02"sv);
    put(0x02b, "\x01\0\0\0\x04"sv);
    put(0x03b, "\x01"sv);
    put(0x05f, "\x01\0.c\x01\x0d\0\0\0\x01\x01\xbf\0\x01\xbf"sv);
    put(0x1bf, "?\x01\x06\x17\x1d\x1d\x01Stablesettingssettings\x02"
               "CREATE TABLE settings(name TEXT, v)\x0d\0\0\0\0\x02"sv);
    return bytes;
}

class SettingsStoreRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    // The bytes of a real, cleanly closed store holding enough values to span several pages.
    std::string HealthyFileBytes() {
        const fs::path healthy = dir.Path() / "healthy.db";
        {
            auto store = SettingsStore::OpenFile(healthy);
            for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), HealthyValue(i));
        }
        // SQLite folds the log into the main file and removes it when the last connection closes.
        // Without that, the main file's bytes alone might lack some values.
        EXPECT_FALSE(fs::exists(healthy.string() + "-wal"));
        return test::ReadBytes(healthy);
    }

    // The letter changes from one key to the next (key0 has a, key1 has b, key26 has a again), so
    // a value recovered under a neighbour's key is noticed.
    static std::string HealthyValue(int i) { return std::string(200, static_cast<char>('a' + i % 26)); }

    // Opens the damaged file and checks the recovery: the old bytes kept aside, one error line naming both files
    // and how many keys came across, at least `minKept` of the healthy file's keys, and none with a wrong value.
    std::unique_ptr<SettingsStore> OpenAndExpectRecovery(const std::string& damaged, int asideNumber, int minKept = 0) {
        auto store = SettingsStore::OpenFile(file);
        EXPECT_EQ(store->File(), file);
        int kept = 0;
        for (int i = 0; i < 200; ++i) {
            const std::string key = "key" + std::to_string(i);
            // A lost key is allowed and only lowers the count, but a key that is present must have
            // its exact value.
            if (!store->HasKey(key)) continue;
            ++kept;
            EXPECT_EQ(store->GetString(key), HealthyValue(i)) << key;
        }
        EXPECT_GE(kept, minKept);
        // The healthy file has no LEVEL, so the default 1 is expected. It also shows that the text
        // file's "LEVEL=7" is not taken for a setting.
        EXPECT_EQ(store->GetInt("LEVEL", 1), 1);
        const fs::path aside = Aside(file, asideNumber);
        EXPECT_TRUE(fs::exists(aside));
        // Reading the old file for its keys must not have altered it: the moved copy has to match
        // byte for byte.
        ExpectBytes(aside, damaged);
        const auto errors = ErrorTexts();
        EXPECT_EQ(errors.size(), 1u);
        if (!errors.empty()) {
            EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
            // The logged number has to equal the keys counted above, including "with the 0 keys"
            // when nothing was readable.
            EXPECT_NE(errors[0].find("with the " + std::to_string(kept) + " keys"), std::string::npos) << errors[0];
            EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
        }
        return store;
    }

    test::TempDir dir;
    const fs::path file = dir.Path() / "settings.db";
};

TEST_F(SettingsStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreStartedWithWhatItStillHolds) {
    const std::string healthy = HealthyFileBytes();
    struct Case {
        const char* name;
        std::string bytes;
        // Stays 0 for damage from which no key needs to come back. The 170 allows 30 losses, more
        // than the roughly 20 values of 200 bytes that fit in 4096 bytes.
        int minKept = 0;
    };
    std::string garbage(8192, '\0');
    // Computed rather than random, so each run sees the same bytes: the first is 13, the second
    // (7919 + 13) % 251 = 151.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    std::string zeroedPage = healthy;
    // Clears bytes 16384 to 20479, the fifth page of 4096 bytes, and leaves the length unchanged.
    zeroedPage.replace(4 * 4096, 4096, std::string(4096, '\0'));
    std::string badHeader = healthy;
    badHeader.replace(16, 8, "\xff\xff\xff\xff\xff\xff\xff\xff");
    std::string zeroedMagic = healthy;
    zeroedMagic.replace(0, 16, std::string(16, '\0'));
    std::string zeroedHeader = healthy;
    // Only the header is lost in this case and the two before it, while the stored rows are
    // untouched, so all 200 keys are demanded back.
    zeroedHeader.replace(0, 100, std::string(100, '\0'));
    // 200 values of 200 bytes fill about ten 4 kB pages: a zeroed or missing page loses at most a page's worth.
    const std::vector<Case> cases = {
        {"truncated to half", healthy.substr(0, healthy.size() / 2), 50},
        {"a torn last page", healthy.substr(0, healthy.size() - 1000), 170},
        {"truncated inside the first page", healthy.substr(0, 1000)},
        {"truncated inside the header", healthy.substr(0, 40)},
        {"a page zeroed", zeroedPage, 170},
        {"garbage", garbage},
        {"text file", "LEVEL=7\ncoins=100\n"},
        {"corrupt header", badHeader, 200},
        {"the first 16 bytes zeroed", zeroedMagic, 200},
        {"the whole header zeroed", zeroedHeader, 200},
        {"settings table of another shape", ForeignSchemaFile()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's moved file, so the number is 1 each time. healthy.db goes as
        // well, but its bytes are already in memory.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        Log::Clear();
        test::WriteBytes(file, c.bytes);
        {
            auto store = OpenAndExpectRecovery(c.bytes, 1, c.minKept);
            store->SetInt("LEVEL", 5);
            store->SetString("key1", "new");
        }
        Log::Clear();
        auto reopened = SettingsStore::OpenFile(file);
        EXPECT_EQ(reopened->GetInt("LEVEL"), 5);
        EXPECT_EQ(reopened->GetString("key1"), "new");
        EXPECT_TRUE(ErrorTexts().empty());
        // Checked again because the new store has since been written to and reopened, and neither
        // may touch the moved copy.
        ExpectBytes(Aside(file, 1), c.bytes);
    }
}

TEST_F(SettingsStoreRecoveryTest, LogFilesMoveWithTheDamagedFileAndEarlierCopiesAreKept) {
    const std::string first = "first damaged file";
    test::WriteBytes(file, first);
    test::WriteBytes(file.string() + "-wal", "its log");
    test::WriteBytes(file.string() + "-shm", "its index");
    // The returned store is dropped at once, so the new file is closed before the checks below.
    OpenAndExpectRecovery(first, 1);
    EXPECT_EQ(test::ReadBytes(Aside(file, 1).string() + "-wal"), "its log");
    // The shared-memory index is rebuilt by whoever opens the file; only its move matters.
    EXPECT_TRUE(fs::exists(Aside(file, 1).string() + "-shm"));
    EXPECT_NE(test::ReadBytes(file.string() + "-wal"), "its log");

    Log::Clear();
    const std::string second = "second damaged file";
    // Replaces the store made by the first recovery. Number 1 is taken by then, so this file must
    // become number 2 and leave the earlier copy as it was.
    test::WriteBytes(file, second);
    OpenAndExpectRecovery(second, 2);
    EXPECT_EQ(test::ReadBytes(Aside(file, 1)), first);
}

TEST_F(SettingsStoreRecoveryTest, EmptyFileIsAFreshStoreNotDamage) {
    // SQLite treats a file of zero length as a new, empty database, so there is nothing to move
    // aside or report.
    test::WriteBytes(file, "");
    auto store = SettingsStore::OpenFile(file);
    store->SetInt("LEVEL", 3);
    EXPECT_EQ(store->GetInt("LEVEL"), 3);
    EXPECT_FALSE(fs::exists(Aside(file, 1)));
    EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(SettingsStoreRecoveryTest, UnreachableFileFallsBackToMemoryAndTouchesNothing) {
    // The parent "folder" is a regular file, so no store can be created there.
    const fs::path blocker = dir.Path() / "blocker";
    test::WriteBytes(blocker, "not a folder");
    auto store = SettingsStore::OpenFile(blocker / "settings.db");
    // An empty path marks a store that lives in memory: it still takes and returns values, but has
    // no file behind it.
    EXPECT_TRUE(store->File().empty());
    EXPECT_EQ(ErrorTexts().size(), 1u);
    store->SetInt("LEVEL", 4);
    EXPECT_EQ(store->GetInt("LEVEL"), 4);
    EXPECT_EQ(test::ReadBytes(blocker), "not a folder");
    EXPECT_FALSE(fs::exists(Aside(blocker, 1)));
}

} // namespace
} // namespace tf
