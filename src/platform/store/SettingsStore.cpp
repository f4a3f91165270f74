#include "platform/store/SettingsStore.h"

#include "platform/engine/EngineStore.h"
#include "platform/engine/Log.h"
#include "platform/store/detail/SqliteGuard.h"
#include "platform/store/detail/StoreSalvage.h"
#include "platform/store/detail/StoredValue.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tf {
namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 250;

// Table first, then the statements every call reuses. The value column has no declared type, so SQLite
// keeps each value exactly as bound (no affinity conversions).
constexpr const char* kSchemaSql = "CREATE TABLE IF NOT EXISTS settings("
                                   "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// The table as SQLite records it in the schema: a file holding anything else is not the game's.
constexpr const char* kRecordedSchemaSql =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kListSchemaSql = "SELECT type, name, sql FROM sqlite_schema";
constexpr const char* kLoadSql = "SELECT key, type, value FROM settings";
constexpr const char* kSetSql = "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM settings";

// One use of a prepared statement: binds, steps within the clock's budget, and resets it on the way out so
// the next call can reuse it. A failed bind is kept and reported by Step, so a statement never runs with a
// missing parameter.
class Query {
public:
    Query(const Stmt& stmt, StatementClock& clock) : stmt_(stmt.get()), clock_(clock) {}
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
    int Step() { return bindRc_ == SQLITE_OK ? tf::Step(stmt_, clock_) : bindRc_; }

private:
    void Keep(int rc) {
        if (bindRc_ == SQLITE_OK) bindRc_ = rc;
    }

    sqlite3_stmt* stmt_;
    StatementClock& clock_;
    int bindRc_ = SQLITE_OK;
};

// SQLite's texts may span lines (an integrity report lists one problem a line); the log takes one line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Errors that mean the file's content is unusable (not a database, corrupt, a schema we cannot use), as opposed
// to a file that is out of reach (permissions, locks, a full disk): only the former is moved aside.
bool IsDamage(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: return true;
    default: return false;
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

// The open connection, its prepared statements, and every value in memory: reads never reach the file, and
// every write goes to the file first and to memory once it is committed.
struct SettingsStore::Db {
    // Outcome of opening: a ready connection, or why not and whether the file itself is to blame.
    struct Opened {
        std::unique_ptr<Db> db;
        std::string error;
        bool damaged = false;
    };

    // Declared in this order so the statements are finalized before the connection closes, and the clock its
    // progress handler reads outlives both.
    StatementClock clock;
    DbHandle handle;
    Stmt set, remove, removeAll;
    std::unordered_map<std::string, StoredValue> values;

    static Opened Open(const std::string& name);

    // The value of `key` when it holds one of `type`.
    const StoredValue* Find(const std::string& key, ValueType type) const {
        const auto it = values.find(key);
        return it != values.end() && it->second.type == type ? &it->second : nullptr;
    }

    // Stores the value under `key`; true once it is committed.
    bool Put(const std::string& key, StoredValue value) {
        if (value.type == ValueType::String && value.text.size() > kMaxStoredStringBytes) {
            Log::Error("SettingsStore: could not write \"" + key + "\": the value is longer than " +
                       std::to_string(kMaxStoredStringBytes) + " bytes");
            return false;
        }
        Query q(set, clock);
        q.BindText(1, key);
        q.BindInt(2, static_cast<sqlite3_int64>(value.type));
        if (value.type == ValueType::String) q.BindText(3, value.text);
        else q.BindInt(3, value.number);
        if (!Finish(q, "write \"" + key + "\"")) return false;
        values.insert_or_assign(key, std::move(value));
        return true;
    }

    // Runs a statement that returns no rows; a failure is logged and leaves the store as it was.
    bool Finish(Query& q, const std::string& what) const {
        const int rc = q.Step();
        if (rc != SQLITE_DONE) Fail(what, rc);
        return rc == SQLITE_DONE;
    }

    void Fail(const std::string& what, int rc) const {
        Log::Error("SettingsStore: could not " + what + ": " + ErrorText(handle.get(), rc));
    }

    // Writes the usable rows in one transaction; the number kept.
    std::size_t Carry(const std::vector<StoredRow>& rows) {
        std::size_t kept = 0;
        const bool inTransaction = Exec(handle.get(), "BEGIN", clock) == SQLITE_OK;
        for (const StoredRow& row : rows)
            if (row.value.type != ValueType::Unusable && Put(row.key, row.value)) ++kept;
        if (inTransaction && Exec(handle.get(), "COMMIT", clock) != SQLITE_OK) {
            Fail("keep the keys read from the damaged file", sqlite3_errcode(handle.get()));
            Exec(handle.get(), "ROLLBACK", clock);
            values.clear();
            return 0;
        }
        return kept;
    }
};

SettingsStore::Db::Opened SettingsStore::Db::Open(const std::string& name) {
    Opened out;
    auto db = std::make_unique<Db>();
    sqlite3* raw = nullptr;
    const auto fail = [&](int rc, std::string context) {
        out.error = OneLine(std::move(context) + ErrorText(raw, rc));
        out.damaged = IsDamage(rc);
        return std::move(out);
    };
    const auto damaged = [&](std::string why) {
        out.error = OneLine(std::move(why));
        out.damaged = true;
        return std::move(out);
    };

    int rc = OpenHardened(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db->clock, db->handle);
    raw = db->handle.get();
    if (rc != SQLITE_OK) return fail(rc, "");
    // SQLite quietly opens a file it may not write read-only; every later write would then fail.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        raw = nullptr;
        return fail(SQLITE_READONLY, "");
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not fold a write-ahead log into it: a damaged file is
    // kept byte for byte.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Checked before anything is written to the file, so a damaged one is moved aside as it was found. The
    // schema first: it is small, and a file carrying anything besides the game's table is not the game's.
    {
        Stmt list;
        rc = Prepare(raw, kListSchemaSql, list);
        if (rc != SQLITE_OK) return fail(rc, "");
        while ((rc = Step(list.get(), db->clock)) == SQLITE_ROW) {
            const auto column = [&](int i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), i));
                return std::string(text ? text : "");
            };
            if (column(0) != "table" || column(1) != "settings" || column(2) != kRecordedSchemaSql)
                return damaged("it holds a " + column(0) + " \"" + column(1) + "\" that is not the game's");
        }
        if (rc != SQLITE_DONE) return fail(rc, "");
    }
    {
        Stmt check;
        rc = Prepare(raw, "PRAGMA quick_check(1)", check);
        if (rc != SQLITE_OK) return fail(rc, "");
        rc = Step(check.get(), db->clock);
        if (rc != SQLITE_ROW) return fail(rc, "");
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        const std::string result = verdict ? verdict : "";
        if (result != "ok") return damaged("integrity check: " + result);
    }

    // The table is created (only if missing) and the statements prepared before the switch to WAL, so a file
    // whose settings table we cannot use is left untouched.
    rc = Exec(raw, kSchemaSql, db->clock);
    if (rc != SQLITE_OK) return fail(rc, "");
    const std::pair<Stmt*, const char*> statements[] = {
        {&db->set, kSetSql}, {&db->remove, kDeleteSql}, {&db->removeAll, kDeleteAllSql}};
    for (const auto& [stmt, sql] : statements) {
        rc = Prepare(raw, sql, *stmt, SQLITE_PREPARE_PERSISTENT);
        if (rc != SQLITE_OK) return fail(rc, "unusable settings table: ");
    }
    {
        Stmt load;
        rc = Prepare(raw, kLoadSql, load);
        if (rc != SQLITE_OK) return fail(rc, "unusable settings table: ");
        while ((rc = Step(load.get(), db->clock)) == SQLITE_ROW)
            if (std::optional<StoredRow> row = ReadStoredRow(load.get()))
                db->values.insert_or_assign(std::move(row->key), std::move(row->value));
        if (rc != SQLITE_DONE) return fail(rc, "");
    }

    // WAL with synchronous=NORMAL: each commit is in the log before the call returns, so it survives the
    // process dying; only a power loss may drop the last commits.
    rc = Exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", db->clock);
    if (rc != SQLITE_OK) return fail(rc, "");

    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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

    // Whatever store the player ends up with gets every key the damaged file still gives.
    const auto carried = [](SettingsStore& store, const fs::path& from) {
        return " with the " + std::to_string(store.db_->Carry(SalvageStoredRows(from))) + " keys it still held";
    };
    std::string moveError;
    const fs::path aside = MoveAside(file, moveError);
    if (aside.empty()) {
        auto memory = OpenInMemory();
        const std::string kept = carried(*memory, file);
        Log::Error("SettingsStore: " + shown + " is damaged (" + first.error + ") and could not be moved aside (" +
                   moveError + ")" + notKept + ", playing on" + kept);
        return memory;
    }
    auto fresh = Db::Open(name);
    if (!fresh.db) {
        auto memory = OpenInMemory();
        const std::string kept = carried(*memory, aside);
        Log::Error("SettingsStore: " + shown + " was damaged (" + first.error + ") and was kept as " + aside.string() +
                   ", but a fresh store could not be created (" + fresh.error + ")" + notKept + ", playing on" + kept);
        return memory;
    }
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(std::move(fresh.db), file));
    const std::string kept = carried(*store, aside);
    Log::Error("SettingsStore: " + shown + " was damaged (" + first.error + "); kept it as " + aside.string() +
               " and started a fresh store" + kept);
    return store;
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    const StoredValue* v = db_->Find(key, ValueType::Int);
    return v ? static_cast<int>(v->number) : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    const StoredValue* v = db_->Find(key, ValueType::Float);
    return v ? std::bit_cast<float>(static_cast<std::uint32_t>(v->number)) : def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    const StoredValue* v = db_->Find(key, ValueType::String);
    return v ? v->text : def;
}

void SettingsStore::SetInt(const std::string& key, int v) {
    db_->Put(key, StoredValue{ValueType::Int, v, {}});
    stamp_ = NextStamp();
}

// A float is kept as its 32-bit pattern in an integer: exact for every value, NaN payloads and -0 included
// (SQLite turns a bound NaN double into NULL).
void SettingsStore::SetFloat(const std::string& key, float v) {
    db_->Put(key, StoredValue{ValueType::Float, std::bit_cast<std::uint32_t>(v), {}});
    stamp_ = NextStamp();
}

void SettingsStore::SetString(const std::string& key, const std::string& v) {
    db_->Put(key, StoredValue{ValueType::String, 0, v});
    stamp_ = NextStamp();
}

bool SettingsStore::HasKey(const std::string& key) const { return db_->values.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    Query q(db_->remove, db_->clock);
    q.BindText(1, key);
    if (db_->Finish(q, "delete \"" + key + "\"")) db_->values.erase(key);
    stamp_ = NextStamp();
}

void SettingsStore::DeleteAll() {
    Query q(db_->removeAll, db_->clock);
    if (db_->Finish(q, "delete all keys")) db_->values.clear();
    stamp_ = NextStamp();
}

const fs::path& SettingsStore::File() const { return file_; }

std::shared_ptr<SettingsStore> OpenEngineStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return SettingsStore::OpenInMemory();
    return SettingsStore::OpenFile(dataDir / "settings.db");
}

} // namespace tf
