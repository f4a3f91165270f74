#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tf {
namespace fs = std::filesystem;

namespace {

// The type column's values. They are in saved files: never renumber.
enum class ValueType : sqlite3_int64 { Int = 1, Float = 2, String = 3 };

constexpr int kBusyTimeoutMs = 250;

// Table first, then the statements every call reuses. The value column has no declared type, so SQLite
// keeps each value exactly as bound (no affinity conversions).
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kGetSql = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kSetSql = "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kHasSql = "SELECT 1 FROM settings WHERE key = ?1";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM settings";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// One use of a prepared statement: binds, steps, and resets it on the way out so the next call can reuse it.
// A failed bind is kept and reported by Step, so a statement never runs with a missing parameter.
class Query {
public:
    explicit Query(const Stmt& stmt) : stmt_(stmt.get()) {}
    ~Query() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void BindText(int index, const std::string& text) {
        Keep(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void BindInt(int index, sqlite3_int64 value) { Keep(sqlite3_bind_int64(stmt_, index, value)); }
    int Step() { return bindRc_ == SQLITE_OK ? sqlite3_step(stmt_) : bindRc_; }
    sqlite3_stmt* Row() const { return stmt_; }

private:
    void Keep(int rc) {
        if (bindRc_ == SQLITE_OK) bindRc_ = rc;
    }

    sqlite3_stmt* stmt_;
    int bindRc_ = SQLITE_OK;
};

// Errors that mean the file's content is unusable (not a database, corrupt, a schema we cannot use), as opposed
// to a file that is out of reach (permissions, locks, a full disk): only the former is moved aside.
bool IsDamage(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
        return true;
    default:
        return false;
    }
}

// Renames a damaged file and its journal siblings to the first free "<file>.damaged-<n>". The siblings go
// first: a write-ahead log left beside a fresh file would be replayed into it. Empty on failure.
fs::path MoveAside(const fs::path& file, std::string& error) {
    static constexpr const char* kSiblings[] = {"-wal", "-shm", "-journal"};
    const auto withSuffix = [](const fs::path& p, const std::string& suffix) {
        fs::path out = p;
        out += suffix;
        return out;
    };
    const auto taken = [&](const fs::path& p) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(p, ec))) return true;
        for (const char* s : kSiblings)
            if (fs::exists(fs::symlink_status(withSuffix(p, s), ec))) return true;
        return false;
    };
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = withSuffix(file, ".damaged-" + std::to_string(n));
        if (!taken(aside)) break;
    }

    std::error_code ec;
    for (const char* s : kSiblings) {
        const fs::path sibling = withSuffix(file, s);
        if (!fs::exists(fs::symlink_status(sibling, ec))) continue;
        fs::rename(sibling, withSuffix(aside, s), ec);
        if (ec) {
            error = sibling.string() + ": " + ec.message();
            return {};
        }
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return aside;
}

std::string ErrorText(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

} // namespace

// The open connection and its prepared statements.
struct SettingsStore::Db {
    // Outcome of opening: a ready connection, or why not and whether the file itself is to blame.
    struct Opened {
        std::unique_ptr<Db> db;
        std::string error;
        bool damaged = false;
    };

    // Declared first so the statements are finalized before the connection closes.
    DbHandle handle;
    Stmt get, set, has, remove, removeAll;

    static Opened Open(const std::string& name);

    // Calls `read(row)` when `key` holds a value of `type`; column 1 of the row is the value.
    template <class Read> void Lookup(const std::string& key, ValueType type, Read&& read) const {
        Query q(get);
        q.BindText(1, key);
        const int rc = q.Step();
        if (rc == SQLITE_ROW) {
            if (sqlite3_column_int64(q.Row(), 0) == static_cast<sqlite3_int64>(type)) read(q.Row());
        } else if (rc != SQLITE_DONE) {
            Fail("read \"" + key + "\"", rc);
        }
    }

    // Stores `key` with its type; `bindValue(query)` binds the value as parameter 3.
    template <class Bind> void Write(const std::string& key, ValueType type, Bind&& bindValue) {
        Query q(set);
        q.BindText(1, key);
        q.BindInt(2, static_cast<sqlite3_int64>(type));
        bindValue(q);
        Finish(q, "write \"" + key + "\"");
    }

    // Runs a statement that returns no rows; a failure is logged and leaves the store as it was.
    void Finish(Query& q, const std::string& what) const {
        const int rc = q.Step();
        if (rc != SQLITE_DONE) Fail(what, rc);
    }

    void Fail(const std::string& what, int rc) const {
        Log::Error("SettingsStore: could not " + what + ": " + ErrorText(handle.get(), rc));
    }
};

SettingsStore::Db::Opened SettingsStore::Db::Open(const std::string& name) {
    Opened out;
    const auto fail = [&](sqlite3* db, int rc, std::string context) {
        out.error = std::move(context) + ErrorText(db, rc);
        out.damaged = IsDamage(rc);
        return std::move(out);
    };

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle handle(raw);
    if (rc != SQLITE_OK) return fail(raw, rc, "");
    // SQLite quietly opens a file it may not write read-only; every later write would then fail.
    if (sqlite3_db_readonly(raw, "main") == 1) return fail(nullptr, SQLITE_READONLY, "");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not fold a write-ahead log into it: a damaged file is
    // kept byte for byte.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked before anything is written to the file, so a damaged one is moved aside as it was found.
    {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &check, nullptr);
        Stmt guard(check);
        if (rc != SQLITE_OK) return fail(raw, rc, "");
        rc = sqlite3_step(check);
        if (rc != SQLITE_ROW) return fail(raw, rc, "");
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string result = verdict ? verdict : "";
        if (result != "ok") {
            out.error = "integrity check: " + result;
            out.damaged = true;
            return out;
        }
    }

    // The table is created (only if missing) and the statements prepared before the switch to WAL, so a file
    // whose settings table we cannot use is left untouched.
    rc = sqlite3_exec(raw, kSchemaSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(raw, rc, "");
    auto db = std::make_unique<Db>();
    const std::pair<Stmt*, const char*> statements[] = {{&db->get, kGetSql},
                                                        {&db->set, kSetSql},
                                                        {&db->has, kHasSql},
                                                        {&db->remove, kDeleteSql},
                                                        {&db->removeAll, kDeleteAllSql}};
    for (const auto& [stmt, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        stmt->reset(prepared);
        if (rc != SQLITE_OK) return fail(raw, rc, "unusable settings table: ");
    }

    // WAL with synchronous=NORMAL: each commit is in the log before the call returns, so it survives the
    // process dying; only a power loss may drop the last commits.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(raw, rc, "");

    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    db->handle = std::move(handle);
    out.db = std::move(db);
    return out;
}

namespace {
// Process-wide, so no two states of any two stores share a stamp.
std::uint64_t NextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

SettingsStore::SettingsStore(std::unique_ptr<Db> db, fs::path file)
    : db_(std::move(db)), file_(std::move(file)), stamp_(NextStamp()) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    auto opened = Db::Open(":memory:");
    // An in-memory database only fails to open when memory runs out.
    if (!opened.db) throw std::runtime_error("SettingsStore: cannot create an in-memory store: " + opened.error);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(opened.db), {}));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const fs::path& file) {
    std::error_code ec;
    // A failure here shows up as the open failing below, with SQLite's reason.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Absolute, so no file name is ever read as one of SQLite's special names (":memory:", "file:" URIs).
    const fs::path absolute = fs::absolute(file, ec);
    const std::string name = ec ? file.string() : absolute.string();
    const std::string shown = file.string();
    const std::string notKept = "; settings will not be kept this run";

    auto first = Db::Open(name);
    if (first.db) return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(first.db), file));
    if (!first.damaged) {
        Log::Error("SettingsStore: cannot open " + shown + " (" + first.error + ")" + notKept);
        return OpenInMemory();
    }

    std::string moveError;
    const fs::path aside = MoveAside(file, moveError);
    if (aside.empty()) {
        Log::Error("SettingsStore: " + shown + " is damaged (" + first.error + ") and could not be moved aside (" +
                   moveError + ")" + notKept);
        return OpenInMemory();
    }
    auto fresh = Db::Open(name);
    if (!fresh.db) {
        Log::Error("SettingsStore: " + shown + " was damaged (" + first.error + ") and was kept as " + aside.string() +
                   ", but a fresh store could not be created (" + fresh.error + ")" + notKept);
        return OpenInMemory();
    }
    Log::Error("SettingsStore: " + shown + " was damaged (" + first.error + "); kept it as " + aside.string() +
               " and started a fresh store");
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(fresh.db), file));
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    int out = def;
    db_->Lookup(key, ValueType::Int, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return;
        const sqlite3_int64 v = sqlite3_column_int64(row, 1);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = static_cast<int>(v);
    });
    return out;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    float out = def;
    db_->Lookup(key, ValueType::Float, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return;
        const sqlite3_int64 bits = sqlite3_column_int64(row, 1);
        if (bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max())
            out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    });
    return out;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    std::string out = def;
    db_->Lookup(key, ValueType::String, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        out.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
    });
    return out;
}

void SettingsStore::SetInt(const std::string& key, int v) {
    db_->Write(key, ValueType::Int, [&](Query& q) { q.BindInt(3, v); });
    stamp_ = NextStamp();
}

// A float is kept as its 32-bit pattern in an integer: exact for every value, NaN payloads and -0 included
// (SQLite turns a bound NaN double into NULL).
void SettingsStore::SetFloat(const std::string& key, float v) {
    db_->Write(key, ValueType::Float, [&](Query& q) { q.BindInt(3, std::bit_cast<std::uint32_t>(v)); });
    stamp_ = NextStamp();
}

void SettingsStore::SetString(const std::string& key, const std::string& v) {
    db_->Write(key, ValueType::String, [&](Query& q) { q.BindText(3, v); });
    stamp_ = NextStamp();
}

bool SettingsStore::HasKey(const std::string& key) const {
    Query q(db_->has);
    q.BindText(1, key);
    const int rc = q.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_->Fail("read \"" + key + "\"", rc);
    return rc == SQLITE_ROW;
}

void SettingsStore::DeleteKey(const std::string& key) {
    Query q(db_->remove);
    q.BindText(1, key);
    db_->Finish(q, "delete \"" + key + "\"");
    stamp_ = NextStamp();
}

void SettingsStore::DeleteAll() {
    Query q(db_->removeAll);
    db_->Finish(q, "delete all keys");
    stamp_ = NextStamp();
}

const fs::path& SettingsStore::File() const { return file_; }

} // namespace tf
