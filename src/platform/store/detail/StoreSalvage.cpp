#include "platform/store/detail/StoreSalvage.h"

#include "platform/store/detail/SqliteGuard.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tf {

namespace {

// Settings files are a few pages; past this a file is not the game's, and only its start is read.
constexpr std::size_t kMaxSalvageBytes = 16u << 20;
constexpr std::array<std::uint32_t, 8> kPageSizes = {4096, 1024, 512, 2048, 8192, 16384, 32768, 65536};

void PutBig(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xff);
}

std::uint32_t GetBig(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t out = 0;
    for (int i = 0; i < width; ++i)
        out = (out << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return out;
}

// The page size the header names, or 0 when it names none.
std::uint32_t HeaderPageSize(const std::string& bytes) {
    const std::uint32_t field = GetBig(bytes, 16, 2);
    if (field == 1) return 65536;
    if (field < 512 || field > 32768 || (field & (field - 1)) != 0) return 0;
    return field;
}

// The bytes with a header SQLite accepts for pages of `pageSize`, cut to whole pages.
std::string Repaired(const std::string& bytes, std::uint32_t pageSize) {
    std::string out = bytes.substr(0, bytes.size() - bytes.size() % pageSize);
    std::memcpy(out.data(), "SQLite format 3", 16);
    PutBig(out, 16, pageSize == 65536 ? 1 : pageSize, 2);
    // Rollback journal: the copy lives in memory, where there is no write-ahead log.
    out[18] = 1;
    out[19] = 1;
    if (static_cast<unsigned char>(out[20]) > 32) out[20] = 0;
    out[21] = 64;
    out[22] = 32;
    out[23] = 32;
    PutBig(out, 28, static_cast<std::uint32_t>(out.size() / pageSize), 4);
    const std::uint32_t schemaFormat = GetBig(out, 44, 4);
    if (schemaFormat < 1 || schemaFormat > 4) PutBig(out, 44, 4, 4);
    const std::uint32_t encoding = GetBig(out, 56, 4);
    if (encoding < 1 || encoding > 3) PutBig(out, 56, 1, 4);
    return out;
}

constexpr const char* kAllSql = "SELECT key, type, value FROM settings ORDER BY key";
constexpr const char* kAfterSql = "SELECT key, type, value FROM settings WHERE key > ?1 ORDER BY key";
constexpr const char* kBackwardSql = "SELECT key, type, value FROM settings ORDER BY key DESC";
constexpr const char* kBeforeSql = "SELECT key, type, value FROM settings WHERE key < ?1 ORDER BY key DESC";

// Reads rows of `stmt` into `out` until it ends or fails; true when it ended. Stops at `stopAt` (when set).
bool ReadRows(sqlite3_stmt* stmt, StatementClock& clock, std::vector<StoredRow>& out, const std::string* stopAt,
              bool forward) {
    for (;;) {
        const int rc = Step(stmt, clock);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return false;
        std::optional<StoredRow> row = ReadStoredRow(stmt);
        if (!row) continue;
        if (stopAt && (forward ? row->key >= *stopAt : row->key <= *stopAt)) return true;
        // A damaged tree can hold keys out of order or twice: only keys beyond the last one read are taken.
        if (!out.empty() && (forward ? row->key <= out.back().key : row->key >= out.back().key)) continue;
        out.push_back(std::move(*row));
    }
}

// Reads in one direction, starting again past the last key read whenever a page fails, until a restart
// reads nothing new.
void Sweep(sqlite3* db, StatementClock& clock, bool forward, std::vector<StoredRow>& out, const std::string* stopAt) {
    Stmt first;
    if (Prepare(db, forward ? kAllSql : kBackwardSql, first) != SQLITE_OK) return;
    std::size_t before = out.size();
    if (ReadRows(first.get(), clock, out, stopAt, forward)) return;
    Stmt resume;
    if (Prepare(db, forward ? kAfterSql : kBeforeSql, resume) != SQLITE_OK) return;
    while (out.size() > before) {
        before = out.size();
        const std::string last = out.back().key;
        sqlite3_reset(resume.get());
        sqlite3_bind_text64(resume.get(), 1, last.data(), last.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (ReadRows(resume.get(), clock, out, stopAt, forward)) return;
    }
}

std::vector<StoredRow> ReadCopy(std::string image) {
    std::vector<StoredRow> rows;
    StatementClock clock;
    DbHandle db;
    if (OpenHardened(":memory:", SQLITE_OPEN_READWRITE, clock, db) != SQLITE_OK) return rows;
    // The buffer stays ours and outlives the connection; SQLite only reads it.
    auto* data = reinterpret_cast<unsigned char*>(image.data());
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(db.get(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) return rows;
    Sweep(db.get(), clock, true, rows, nullptr);
    // From the other end for what lies beyond a page that stopped the forward sweep for good.
    std::vector<StoredRow> tail;
    Sweep(db.get(), clock, false, tail, rows.empty() ? nullptr : &rows.back().key);
    rows.insert(rows.end(), std::make_move_iterator(tail.rbegin()), std::make_move_iterator(tail.rend()));
    db.reset();
    return rows;
}

} // namespace

std::vector<StoredRow> SalvageStoredRows(std::string bytes) {
    if (bytes.size() > kMaxSalvageBytes) bytes.resize(kMaxSalvageBytes);
    if (bytes.size() < 512) return {};
    // The size the header names first; a header too damaged to say is tried with every page size.
    std::vector<StoredRow> best;
    const std::uint32_t named = HeaderPageSize(bytes);
    if (named != 0 && bytes.size() >= named) best = ReadCopy(Repaired(bytes, named));
    if (!best.empty()) return best;
    for (const std::uint32_t size : kPageSizes) {
        if (size == named || bytes.size() < size) continue;
        std::vector<StoredRow> rows = ReadCopy(Repaired(bytes, size));
        if (rows.size() > best.size()) best = std::move(rows);
    }
    return best;
}

std::vector<StoredRow> SalvageStoredRows(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(kMaxSalvageBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return SalvageStoredRows(std::move(bytes));
}

} // namespace tf
