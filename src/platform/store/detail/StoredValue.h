#pragma once
// One saved value as the store keeps it, and the check that reads it from a row.
#include <sqlite3.h>

#include <cstddef>
#include <optional>
#include <string>

namespace tf {

// The type column's values. They are in saved files: never renumber.
enum class ValueType : sqlite3_int64 { Unusable = 0, Int = 1, Float = 2, String = 3 };

// Longer strings are not the game's: they read as absent, so no read ever copies megabytes.
inline constexpr std::size_t kMaxStoredStringBytes = 1 << 20;

// A value with its type; ints and float bit patterns in `number`, strings in `text`. A row whose value does not
// fit its type is kept as Unusable: the key is there, but every typed read gives the default.
struct StoredValue {
    ValueType type = ValueType::Unusable;
    sqlite3_int64 number = 0;
    std::string text;
};

// A key and its value read from a row (key, type, value) of the settings table; nullopt when the key itself
// cannot be read.
struct StoredRow {
    std::string key;
    StoredValue value;
};
std::optional<StoredRow> ReadStoredRow(sqlite3_stmt* row);

} // namespace tf
