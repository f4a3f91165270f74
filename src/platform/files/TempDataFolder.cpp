/*
 * Creates a uniquely named folder under the system's temporary directory on construction and
 * deletes it with its contents on destruction, with one instance per engine made on first request.
 */
#include "platform/files/TempDataFolder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cstdlib>
#include <string>

namespace tf {

TempDataFolder& TempDataFolder::Of(Engine& engine) {
    if (TempDataFolder* m = engine.GetModule<TempDataFolder>()) return *m;
    return engine.AddModule<TempDataFolder>();
}

TempDataFolder::TempDataFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tf-data-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        path_ = made;
    } else {
        Log::Error("No temporary data folder could be made");
    }
}

TempDataFolder::~TempDataFolder() {
    // An empty path means creation failed, so there is nothing to delete.
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace tf
