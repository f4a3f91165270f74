#pragma once
// Reads what can still be read from a damaged settings file.
#include "platform/store/detail/StoredValue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tf {

// The readable keys of the settings table in `file` (a copy moved aside as damaged), each at most once, in key
// order. Works on a repaired copy in memory: the header's fixed fields are restored and a torn last page cut
// off, then rows are read one by one, going on past pages that fail. The file itself is never changed.
std::vector<StoredRow> SalvageStoredRows(const std::filesystem::path& file);

// The same from the file's bytes.
std::vector<StoredRow> SalvageStoredRows(std::string bytes);

} // namespace tf
