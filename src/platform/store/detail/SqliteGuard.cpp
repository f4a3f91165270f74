/*
 * Opens SQLite connections with risky features switched off and puts a time limit on statements.
 * Step and Exec set the clock's deadline, which the progress handler installed by OpenHardened
 * checks while SQLite runs. The connection keeps the clock's address, so the clock must outlive
 * it.
 */
#include "platform/store/detail/SqliteGuard.h"

namespace tf {

int StatementClock::Expired(void* self) {
    const auto* clock = static_cast<const StatementClock*>(self);
    return std::chrono::steady_clock::now() >= clock->deadline_ ? 1 : 0;
}

int OpenHardened(const std::string& name, int flags, StatementClock& clock, DbHandle& out) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Stored before the check, since SQLite usually hands back a connection even when opening
    // fails, and that one must be closed too.
    out.reset(raw);
    if (rc != SQLITE_OK) return rc;
    // Set before the schema is first read, so nothing in it is ever run.
    const int off[] = {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA,
                       SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, SQLITE_DBCONFIG_WRITABLE_SCHEMA};
    for (const int option : off) {
        const int set = sqlite3_db_config(raw, option, 0, nullptr);
        if (set != SQLITE_OK) return set;
    }
    const int defensive = sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (defensive != SQLITE_OK) return defensive;
    // Checked every thousand virtual-machine steps: cheap, and fine-grained enough for a bound in seconds.
    sqlite3_progress_handler(raw, 1000, &StatementClock::Expired, &clock);
    return SQLITE_OK;
}

int Prepare(sqlite3* db, const char* sql, Stmt& out, unsigned flags) {
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &prepared, nullptr);
    out.reset(prepared);
    return rc;
}

int Step(sqlite3_stmt* stmt, StatementClock& clock) {
    // Renewed for each step, so a query returning many rows may take longer than one budget in
    // total.
    clock.Start();
    return sqlite3_step(stmt);
}

int Exec(sqlite3* db, const char* sql, StatementClock& clock) {
    // One deadline covers the whole string, so several statements in it share a single budget.
    clock.Start();
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

} // namespace tf
