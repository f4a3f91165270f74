/*
 * Checks what a settings file holds after the store is closed, after its process ends abruptly,
 * and after a write fails. The tests share one pattern: write through one store, let it go, then
 * open the same path again and read, so that the values must come from disk. Cases that need a
 * dying process or a lowered file size limit run in a forked child, which reports through its exit
 * code, and the parent then inspects the file it left.
 */
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>

namespace tf {
namespace {

int ErrorLines() {
    const auto& lines = Log::Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

// Runs `body` in a forked child and returns its exit code (-1 when it did not exit normally). The child ends
// with _Exit, so nothing is closed or flushed on the way out, as when the game is killed.
int RunInChild(const std::function<int()>& body) {
    // The child works on a copy of this process's memory, so its log lines and any failed
    // expectation would be lost to the parent. Bodies therefore return a distinct number for each
    // failed check.
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SettingsStoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    test::TempDir dir;
    // No test creates the two inner folders, so OpenFile has to.
    const std::filesystem::path file = dir.Path() / "data" / "tractorfarm" / "settings.db";
};

TEST_F(SettingsStoreFileTest, ValuesSurviveReopening) {
    {
        // The inner scope closes this store before the second one opens the file.
        auto store = SettingsStore::OpenFile(file);
        EXPECT_EQ(store->File(), file);
        store->SetInt("LEVEL", 7);
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("volume", 0.35f);
        store->SetString("name", "Farmer Jo");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        // A key has one value of one type: after the string write, an integer read must give its
        // default, -1, and not the old 3.
        store->SetInt("retyped", 3);
        store->SetString("retyped", "three");
    }
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("LEVEL"), 7);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_EQ(store->GetString("name"), "Farmer Jo");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("retyped", -1), -1);
    EXPECT_EQ(store->GetString("retyped"), "three");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(SettingsStoreFileTest, FloatsRoundTripBitExactly) {
    // Compared as bits, because == treats -0 and 0 as equal and is false for a NaN even against
    // itself.
    const std::uint32_t patterns[] = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(1.f / 3.f),
        std::bit_cast<std::uint32_t>(-0.f),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::lowest()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7fc12345u, // quiet NaN with a payload
        0xffc00001u, // negative NaN
    };
    {
        auto store = SettingsStore::OpenFile(file);
        for (std::uint32_t bits : patterns) store->SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
    }
    auto store = SettingsStore::OpenFile(file);
    for (std::uint32_t bits : patterns) {
        // 99 is not among the patterns, so a lost value cannot pass as a stored one.
        const float read = store->GetFloat(std::to_string(bits), 99.f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), bits) << std::hex << bits;
    }
}

TEST_F(SettingsStoreFileTest, DeleteAllIsKeptAfterReopening) {
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("COINSEARNED", 900);
        store->SetString("name", "x");
        store->DeleteAll();
        // Written after DeleteAll, so it must survive while the two earlier keys stay gone.
        store->SetInt("LEVEL", 2);
    }
    auto store = SettingsStore::OpenFile(file);
    EXPECT_FALSE(store->HasKey("COINSEARNED"));
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->GetInt("LEVEL"), 2);
}

TEST_F(SettingsStoreFileTest, WritesSurviveTheProcessDying) {
    const int code = RunInChild([&]() -> int {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("COINSEARNED", 1234);
        store->SetFloat("volume", 0.5f);
        store->SetString("name", "killed");
        store->DeleteKey("name");
        store->SetString("name", "after kill");
        // Exits inside the body on purpose: returning would destroy the store first, and the file
        // would be closed normally.
        std::_Exit(0);
    });
    ASSERT_EQ(code, 0);
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("COINSEARNED"), 1234);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("name"), "after kill");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(SettingsStoreFileTest, FailedWriteLogsOneErrorAndTheStoreCarriesOn) {
    // The child caps its file size so the next commit cannot be written (as on a full disk).
    const int code = RunInChild([&] {
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Once
        // ignored, the write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("before", 1);
        // The limit applies to each file separately, so it is set to the largest of the three:
        // bytes already there can be rewritten, but no file can grow beyond that size. A file that
        // is absent sets ec and is skipped.
        std::uintmax_t largest = 0;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ec;
            const auto size = std::filesystem::file_size(file.string() + suffix, ec);
            if (!ec) largest = std::max(largest, size);
        }
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; with the hard limit untouched, the process may raise it
        // again later.
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = largest;
        ::setrlimit(RLIMIT_FSIZE, &limit);

        Log::Clear();
        store->SetString("after", std::string(100000, 'x'));
        if (ErrorLines() != 1) return 1;
        // A value that did not reach the file must not be readable from the open store either.
        if (store->HasKey("after") || store->GetInt("before") != 1) return 2;

        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("after", 2);
        // Still one error in total, so the second write added none, and the key refused before now
        // takes a value.
        if (ErrorLines() != 1 || store->GetInt("after") != 2) return 3;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // This body returns normally, so the child's store was closed before the file is opened here.
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("after"), 2);
}

} // namespace
} // namespace tf
