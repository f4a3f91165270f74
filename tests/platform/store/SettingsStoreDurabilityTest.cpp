// A writer process killed at many points: every write it reported as done is in the store afterwards, and the
// file opens cleanly. The kill points are counts of reported writes, so each round is the same run to run.
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 300;
// Writes the writer may run ahead of what the parent has read, so a kill lands in the middle of the run.
constexpr int kAhead = 4;

// One write of a round: a value of some type for a key, or a deletion (monostate). Keys repeat, so later
// writes replace earlier ones, and some strings are long enough to span pages.
using Value = std::variant<std::monostate, int, float, std::string>;
struct Write {
    std::string key;
    Value value;
};

Write WriteOf(int round, int i) {
    std::string key = "k";
    key += std::to_string((i * 7 + round) % 61);
    switch (i % 5) {
    case 0: return {key, i * 1000 + round};
    case 1: return {key, static_cast<float>(i) / 8.f + static_cast<float>(round)};
    case 2: return {key, std::string(static_cast<size_t>(1 + (i * 37) % 3000), static_cast<char>('a' + i % 26))};
    case 3: return {key, -i - round * 100000};
    default: return {key, std::monostate{}};
    }
}

void Apply(SettingsStore& store, const Write& w) {
    if (const int* v = std::get_if<int>(&w.value)) store.SetInt(w.key, *v);
    else if (const float* f = std::get_if<float>(&w.value)) store.SetFloat(w.key, *f);
    else if (const std::string* s = std::get_if<std::string>(&w.value)) store.SetString(w.key, *s);
    else store.DeleteKey(w.key);
}

bool Holds(const SettingsStore& store, const Write& w) {
    if (const int* v = std::get_if<int>(&w.value)) return store.HasKey(w.key) && store.GetInt(w.key, *v + 1) == *v;
    if (const float* f = std::get_if<float>(&w.value))
        return store.HasKey(w.key) && store.GetFloat(w.key, *f + 1.f) == *f;
    if (const std::string* s = std::get_if<std::string>(&w.value)) return store.GetString(w.key, *s + "?") == *s;
    return !store.HasKey(w.key);
}

// The writer: waits for a go byte before each write and reports the write's number once the call returned.
[[noreturn]] void RunWriter(const fs::path& file, int round, int go, int done) {
    auto store = SettingsStore::OpenFile(file);
    for (int i = 0; i < kWrites; ++i) {
        char byte = 0;
        if (::read(go, &byte, 1) != 1) std::_Exit(2);
        Apply(*store, WriteOf(round, i));
        const std::int32_t n = i;
        if (::write(done, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) std::_Exit(3);
    }
    // Everything written: wait to be killed like the rest.
    char byte = 0;
    while (::read(go, &byte, 1) == 1) {}
    std::_Exit(0);
}

class SettingsStoreDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    // Runs one writer and kills it once `killAfter` writes were reported; returns how many were reported
    // in all (the ones still in the pipe at the kill count too: each came after its write returned).
    int RunRoundAndKill(int round, int killAfter) {
        int go[2], done[2];
        EXPECT_EQ(::pipe(go), 0);
        EXPECT_EQ(::pipe(done), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(done[0]);
            RunWriter(file, round, go[0], done[1]);
        }
        ::close(go[0]);
        ::close(done[1]);
        const auto send = [&](int n) {
            for (int i = 0; i < n; ++i) {
                const char byte = 1;
                EXPECT_EQ(::write(go[1], &byte, 1), 1);
            }
        };
        send(kAhead);
        int reported = 0;
        while (reported < killAfter) {
            std::int32_t n = -1;
            if (::read(done[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
            EXPECT_EQ(n, reported);
            ++reported;
            send(1);
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
        std::int32_t n = -1;
        while (::read(done[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n + 1;
        ::close(go[1]);
        ::close(done[0]);
        return reported;
    }

    test::TempDir dir;
    const fs::path file = dir.Path() / "settings.db";
};

TEST_F(SettingsStoreDurabilityTest, EveryReportedWriteSurvivesAKillAndTheFileOpensCleanly) {
    // Each round goes on from the file the previous kill left behind, with its log still to be replayed.
    const int killPoints[] = {1, 17, 64, 150, 233, 299, kWrites};
    std::map<std::string, Write> expected; // the last reported write of each key, over all rounds
    for (int round = 0; round < static_cast<int>(std::size(killPoints)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(killPoints[round]));
        const int reported = RunRoundAndKill(round, killPoints[round]);
        ASSERT_GE(reported, killPoints[round]);
        for (int i = 0; i < reported; ++i) {
            Write w = WriteOf(round, i);
            expected[w.key] = std::move(w);
        }
        // The write under way at the kill was not reported, but may have been committed.
        std::optional<Write> inFlight;
        if (reported < kWrites) inFlight = WriteOf(round, reported);

        Log::Clear();
        auto store = SettingsStore::OpenFile(file);
        EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
        EXPECT_EQ(store->File(), file) << "a file store, not the in-memory fallback";
        int missing = 0;
        for (const auto& [key, w] : expected) {
            const bool ok = Holds(*store, w) || (inFlight && inFlight->key == key && Holds(*store, *inFlight));
            if (!ok && ++missing <= 3) ADD_FAILURE() << "key " << key << " lost its reported value";
        }
        EXPECT_EQ(missing, 0);
        // Take the in-flight write as it landed, so the next round starts from what the file holds.
        if (inFlight && Holds(*store, *inFlight)) expected[inFlight->key] = *inFlight;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace tf
