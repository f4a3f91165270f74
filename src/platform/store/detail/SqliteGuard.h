#pragma once
// Owned SQLite handles and a connection hardened against what a planted file may carry.
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

namespace tf {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
// An open connection, closed when the handle goes.
using DbHandle = std::unique_ptr<sqlite3, SqliteCloser>;
// A prepared statement, finalized when the handle goes.
using Stmt = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Bounds how long one statement may run: each statement starts it, and SQLite's progress handler interrupts
// the statement (SQLITE_INTERRUPT) once the budget is spent.
class StatementClock {
public:
    explicit StatementClock(std::chrono::milliseconds budget = std::chrono::seconds(2)) : budget_(budget) {}
    void Start() { deadline_ = std::chrono::steady_clock::now() + budget_; }
    // The progress handler; `self` is the clock.
    static int Expired(void* self);

private:
    std::chrono::milliseconds budget_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
};

// Opens `name` with `flags` and turns off everything a file could use to run code or reach outside it
// (triggers, views, untrusted schema functions, writable schema, extensions), with `clock` bounding every
// statement. Returns SQLite's code; `out` holds the connection either way, so its error text can be read.
int OpenHardened(const std::string& name, int flags, StatementClock& clock, DbHandle& out);

// Prepares `sql` on `db`; the statement is empty on failure.
int Prepare(sqlite3* db, const char* sql, Stmt& out, unsigned flags = 0);
// One step of `stmt` within the clock's budget.
int Step(sqlite3_stmt* stmt, StatementClock& clock);
// Runs statements that return no rows, each within the clock's budget.
int Exec(sqlite3* db, const char* sql, StatementClock& clock);

} // namespace tf
