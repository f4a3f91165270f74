#pragma once
// How an engine gets its settings store without depending on the store: the store folder defines the opener.
#include <filesystem>
#include <memory>

namespace tf {

class SettingsStore;

// The settings of dataDir's settings.db, or settings kept in memory when dataDir is empty.
std::shared_ptr<SettingsStore> OpenEngineStore(const std::filesystem::path& dataDir);

} // namespace tf
