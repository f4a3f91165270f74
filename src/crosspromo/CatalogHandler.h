#pragma once
// Shared work of the catalog handlers: download the descriptor once a run, accept it when it is newer,
// keep it and its icons cached in the persistent data folder, and log under the catalog's prefix.
#include "crosspromo/CatalogDescriptor.h"
#include "crosspromo/CatalogFiles.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Script.h"
#include "platform/files/JsonValue.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class CatalogHandler : public Script {
public:
    // Most entries a descriptor may list; a longer list is refused like any malformed descriptor.
    static constexpr int kMaxApps = 256;
    // A descriptor longer or more deeply nested than this is refused before it is parsed.
    static constexpr std::size_t kMaxDescriptorBytes = 256 * 1024;
    static constexpr int kMaxDescriptorDepth = 16;
    // Decoded icons one pass over the catalog may hold; icons past it are left out.
    static constexpr std::size_t kMaxDecodedIconBytes = 32u << 20;

    std::string configFileUrl; // the descriptor's address; empty: none
    bool logOn = false;        // information lines as well as errors
    std::optional<CatalogDescriptor> _currentDesc;

    // One app object; none when the node is not an object or a field is not a string.
    static std::optional<AppItem> parseItem(const JsonValue& node);
    // An action that opens the store page of the app id (the id percent-encoded, opened without a shell).
    static std::function<void()> getBtnAction(const std::string& id);

    // _currentDesc = the cached descriptor, parsed.
    void loadConfig();
    // Marks this run's check as started and downloads the descriptor.
    void checkForUpdates();
    Routine DownloadJsonDescriptor();
    // Downloads the icon of entry index into its cache file; the result tells whether it arrived. An icon is
    // kept only when it decodes and fits the cache's size on disk; otherwise any earlier file of that entry
    // is deleted.
    RoutineOf<bool> downloadImage(int index);
    // Fetches what icons are needed and shows the catalog.
    virtual Routine updateUI(bool forceReplace) = 0;

protected:
    CatalogHandler(const CatalogFiles& files, bool& updatesChecked) : files_(files), updatesChecked_(updatesChecked) {}

    // First frame: show the cached catalog, or fetch one when there is none.
    void Start() override;
    // Accepts a downloaded descriptor when it parses and is newer than the cached one.
    Routine acceptDescriptor(std::string responseJson);
    // The decoded icon of entry index; none when it is not cached or the pass's budget of decoded icons is
    // spent. A cached icon that does not decode is logged and dropped, so it is fetched again next time.
    std::shared_ptr<Texture2D> iconOf(int index);
    // Starts a pass over the catalog's icons with the whole budget of decoded bytes.
    void StartIconPass() { decodedIconBytes_ = 0; }
    bool needsUpdateCheck(bool forceReplace) const { return !forceReplace && !updatesChecked_; }

    static std::optional<CatalogDescriptor> Parse(std::string_view json, const CatalogFiles& files);
    // Logs why a downloaded icon is not kept and deletes any earlier file of its entry; false.
    bool RefuseIcon(int index, const std::string& why) const;
    void LogInfo(std::string_view text) const;
    void LogError(std::string_view text) const;

    const CatalogFiles& files_;

private:
    bool& updatesChecked_;
    std::size_t decodedIconBytes_ = 0;
};

} // namespace tf
