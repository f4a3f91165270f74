/*
 * Turns a row of key, type and value columns into a StoredRow. ReadStoredRow accepts the key, then
 * ReadValue checks the type column against the storage class and range of the value. A mismatch
 * leaves the value Unusable and keeps the row; a key that is not text gives nullopt.
 */
#include "platform/store/detail/StoredValue.h"

#include <cstdint>
#include <limits>

namespace tf {

namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

StoredValue ReadValue(sqlite3_stmt* row) {
    StoredValue out;
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    // Asked before the value is fetched as text, since SQLite leaves the type undefined after a
    // conversion.
    const int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<sqlite3_int64>(ValueType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        // 2147483648, one past the largest int, stays Unusable instead of wrapping.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out.type = ValueType::Int;
            out.number = v;
        }
    } else if (type == static_cast<sqlite3_int64>(ValueType::Float) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
        // The bit pattern is held as an unsigned 32-bit number: 1.0f is 1065353216, and a negative
        // integer fits no float.
        if (bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max()) {
            out.type = ValueType::Float;
            out.number = bits;
        }
    } else if (type == static_cast<sqlite3_int64>(ValueType::String) && storage == SQLITE_TEXT) {
        // The length first: it is known without copying the text.
        const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(row, 2));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // No text for a non-empty value means SQLite ran out of memory: no half value is kept.
        if (bytes <= kMaxStoredStringBytes && (text || bytes == 0)) {
            out.type = ValueType::String;
            if (text) out.text.assign(text, bytes);
        }
    }
    return out;
}

} // namespace

std::optional<StoredRow> ReadStoredRow(sqlite3_stmt* row) {
    // Checked first because sqlite3_column_text would turn a numeric key into text.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::nullopt;
    StoredRow out{ColumnText(row, 0), ReadValue(row)};
    return out;
}

} // namespace tf
