/*
 * Tampers with a saved settings database through a plain SQLite connection and checks that
 * SettingsStore neither runs nor reads what was added. SetUp saves three keys and closes the
 * store, Plant changes the file's schema, and the next OpenFile must move the file aside and start
 * a new one. The last test works below the store, on the guard functions that open a hardened
 * connection and limit how long a statement runs.
 */
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"
#include "platform/store/detail/SqliteGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;

// The recursive part has no end condition, and count(*) yields its row only after the last input
// row, so a single step never returns unless it is interrupted.
constexpr const char* kEndless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                                 "SELECT count(*) FROM c";

class SettingsStoreDefenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("TotalCoins", 630);
        store->SetInt("UnlockedLevel", 4);
        store->SetString("Mode", "challange");
    }

    // Runs `sql` on the saved file with a plain connection, as someone planting it would.
    void Plant(const std::string& sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
        DbHandle db(raw);
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }

    test::TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    const fs::path file = dir.Path() / "settings.db";
};

// Whatever was planted never runs: the file is moved aside as not the game's, and the progress carries over.
TEST_F(SettingsStoreDefenceTest, PlantedTriggersAndTablesNeverRunAndTheProgressIsKept) {
    const std::vector<std::string> planted = {
        "CREATE TRIGGER wipe AFTER UPDATE ON settings BEGIN UPDATE settings SET value = 0 "
        "WHERE key = 'TotalCoins'; END",
        "CREATE TRIGGER relock AFTER INSERT ON settings BEGIN UPDATE settings SET value = 2 "
        "WHERE key = 'UnlockedLevel'; END",
        std::string("CREATE TRIGGER hang BEFORE DELETE ON settings BEGIN ") + kEndless + "; END",
        "CREATE TABLE extra(x)",
        "CREATE INDEX byType ON settings(type)",
    };
    for (const std::string& sql : planted) {
        SCOPED_TRACE(sql);
        // Clears the keys from SetUp and the previous round's moved file, so the number is 1 and
        // the key count is 2 in each round. The folder goes too, so OpenFile has to create it
        // again.
        fs::remove_all(dir.Path());
        {
            auto fresh = SettingsStore::OpenFile(file);
            fresh->SetInt("TotalCoins", 630);
            fresh->SetInt("UnlockedLevel", 4);
        }
        Plant(sql);
        Log::Clear();
        auto store = SettingsStore::OpenFile(file);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].text.find("with the 2 keys"), std::string::npos) << Log::Lines()[0].text;
        // A changed key, a new key and a deletion are the writes the planted triggers wait for.
        // Had they come across, TotalCoins could read 0, UnlockedLevel could read 2, or the
        // deletion could hang.
        store->SetInt("TotalCoins", 640);
        store->SetInt("New", 1);
        store->DeleteKey("New");
        EXPECT_EQ(store->GetInt("TotalCoins"), 640);
        EXPECT_EQ(store->GetInt("UnlockedLevel"), 4);
        // Closed before reopening, so the values come from the file; the empty log shows that the
        // rebuilt file is accepted as it is.
        store.reset();
        Log::Clear();
        auto reopened = SettingsStore::OpenFile(file);
        EXPECT_EQ(reopened->GetInt("TotalCoins"), 640);
        EXPECT_EQ(reopened->GetInt("UnlockedLevel"), 4);
        EXPECT_TRUE(Log::Lines().empty());
    }
}

// A view put in the table's place is never read: no endless query, no keys from it.
TEST_F(SettingsStoreDefenceTest, AViewInPlaceOfTheTableIsNeverRead) {
    // The real rows stay behind in "kept", which is not searched: TotalCoins is expected to be
    // absent, unlike in the trigger cases, where progress carries over.
    Plant(std::string("ALTER TABLE settings RENAME TO kept; CREATE VIEW settings(key, type, value) AS "
                      "SELECT 'TotalCoins', 1, x FROM (") +
          "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)");
    auto store = SettingsStore::OpenFile(file);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    EXPECT_FALSE(store->HasKey("TotalCoins"));
    store->SetInt("TotalCoins", 5);
    EXPECT_EQ(store->GetInt("TotalCoins"), 5);
}

TEST(SqliteGuardTest, AStatementPastItsBudgetIsInterrupted) {
    StatementClock clock(std::chrono::milliseconds(20));
    DbHandle db;
    ASSERT_EQ(OpenHardened(":memory:", SQLITE_OPEN_READWRITE, clock, db), SQLITE_OK);
    Stmt endless;
    // Preparing only compiles the query, so it succeeds; the 20 ms limit takes effect in Step.
    ASSERT_EQ(Prepare(db.get(), kEndless, endless), SQLITE_OK);
    EXPECT_EQ(Step(endless.get(), clock), SQLITE_INTERRUPT);
    // The same clock serves these statements, so the time used up by the interrupted one must not
    // count against them.
    EXPECT_EQ(Exec(db.get(), "CREATE TABLE t(x); CREATE TRIGGER t1 AFTER INSERT ON t BEGIN SELECT 1; END", clock),
              SQLITE_OK);
    // Triggers may be declared but never fire; an insert still works.
    EXPECT_EQ(Exec(db.get(), "INSERT INTO t VALUES(1)", clock), SQLITE_OK);
}

} // namespace
} // namespace tf
