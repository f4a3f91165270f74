/*
 * Takes a catalog from its JSON text to cached files and decoded icons. A usable cache is loaded
 * at Start and handed to updateUI; without a cache file the descriptor is downloaded, parsed under
 * size and depth limits, saved, and then handed to updateUI. Subclasses show the entries there,
 * calling downloadImage to fill an icon's file and iconOf to read it back. Icon files are tied to
 * entries by position alone, so a new descriptor makes the icons of the old one stale. The update
 * flag is held by reference, outside the handler.
 */
#include "crosspromo/CatalogHandler.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/net/Application.h"
#include "platform/net/Url.h"
#include "platform/net/WebGet.h"

namespace tf {
namespace {
constexpr const char* kAndroidList = "AppsList-Android";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

// "Version" as an int: absent or null reads as 0; an integral number must fit an int; anything else is malformed.
bool ReadVersion(const JsonValue& root, int& version) {
    const std::optional<JsonValue> field = root.Find("Version");
    // version is left untouched here, so the 0 for an absent field comes from the default in
    // CatalogDescriptor.
    if (!field || field->IsNull()) return true;
    const std::optional<int> v = field->Int();
    if (!v) return false;
    version = *v;
    return true;
}

// Size and nesting read from the raw text, so a hostile descriptor costs nothing before it is refused.
bool WithinLimits(std::string_view text) {
    if (text.size() > CatalogHandler::kMaxDescriptorBytes) return false;
    int depth = 0;
    // Brackets inside a string are text and must not count as nesting. In "a\"[" the backslash
    // keeps the second quote from ending the string, so the bracket after it adds no depth.
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Sixteen levels open at once pass; the seventeenth refuses the text.
            if (++depth > CatalogHandler::kMaxDescriptorDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// A string field: absent or null reads as empty; any other type is malformed.
bool ReadString(const JsonValue& node, const char* key, std::string& out) {
    const std::optional<JsonValue> field = node.Find(key);
    if (!field || field->IsNull()) return true;
    if (!field->IsString()) return false;
    out = field->String();
    return true;
}
} // namespace

std::optional<AppItem> CatalogHandler::parseItem(const JsonValue& node) {
    if (!node.IsObject()) return std::nullopt;
    AppItem item;
    if (!ReadString(node, "AppTitle", item.AppTitle) || !ReadString(node, "IconUrl", item.IconUrl) ||
        !ReadString(node, "Id", item.Id))
        return std::nullopt;
    return item;
}

std::optional<CatalogDescriptor> CatalogHandler::Parse(std::string_view text, const CatalogFiles& files) {
    auto fail = [&]() -> std::optional<CatalogDescriptor> {
        Log::Error(std::string(files.logPrefix) + "Json parse error");
        return std::nullopt;
    };
    if (!WithinLimits(text)) return fail();
    const std::optional<JsonValue> root = JsonValue::Parse(text);
    if (!root || !root->IsObject()) return fail();
    CatalogDescriptor desc;
    if (!ReadVersion(*root, desc.Version)) return fail();
    const std::optional<JsonValue> list = root->Find(kAndroidList);
    if (list && !list->IsNull()) {
        if (!list->IsArray() || list->Size() > static_cast<size_t>(kMaxApps)) return fail();
        for (std::size_t i = 0; i < list->Size(); ++i) {
            auto item = parseItem(list->At(i));
            // One malformed entry refuses the whole descriptor. Skipping it instead would shift
            // the later entries, and positions are what name the icon files.
            if (!item) return fail();
            desc.Items.push_back(std::move(*item));
        }
    }
    // Counted from the parsed entries rather than read from the JSON, so an index from 0 up to
    // AppsCount - 1 is valid in Items.
    desc.AppsCount = static_cast<int>(desc.Items.size());
    return desc;
}

std::function<void()> CatalogHandler::getBtnAction(const std::string& id) {
    // The address is built now and owned by the closure, so the action does not depend on id still
    // existing when it is pressed.
    return [url = std::string(kStorePage) + PercentEncode(id)] { Application::OpenURL(url); };
}

void CatalogHandler::Start() {
    if (files_.ConfigFileExists()) {
        loadConfig();
        StartCoroutine(updateUI(false));
    } else if (!updatesChecked_) {
        // The descriptor is fetched at most once a run, even when an earlier attempt failed.
        checkForUpdates();
    }
    LogInfo("Data_Qor path: " + files_.GetSettingsFilePath().string());
}

void CatalogHandler::loadConfig() {
    const auto text = Files::ReadAllText(files_.GetSettingsFilePath(), kMaxDescriptorBytes);
    _currentDesc = text ? Parse(*text, files_) : std::nullopt;
    // A cache that cannot be used is not read again at every start: the next run downloads a fresh one.
    if (!_currentDesc) Files::Delete(files_.GetSettingsFilePath());
}

void CatalogHandler::checkForUpdates() {
    // Set before the download starts, so a failed attempt counts too. It also stops a loop: a
    // first download reaches updateUI with forceReplace false, and needsUpdateCheck would ask for
    // another download if this flag were still clear.
    updatesChecked_ = true;
    StartCoroutine(DownloadJsonDescriptor());
}

Routine CatalogHandler::DownloadJsonDescriptor() {
    auto request = co_await WebGet(configFileUrl);
    if (!request->error().empty()) {
        LogError("WWW error: " + request->error());
        co_return;
    }
    LogInfo("Descriptor downloaded");
    co_await acceptDescriptor(request->text());
}

Routine CatalogHandler::acceptDescriptor(std::string responseJson) {
    auto desc = Parse(responseJson, files_);
    if (!desc) {
        LogError("Error parsing downloaded descriptor file");
        co_return;
    }
    bool forceReplace = false;
    if (files_.ConfigFileExists()) {
        // A cache that did not parse is simply replaced.
        const int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
        // An equal version is not new: with 3 cached, a downloaded 3 is dropped and 4 is accepted.
        if (_currentDesc && _currentDesc->Version >= desc->Version) {
            LogInfo("Downloaded version is not new.");
            co_return;
        }
        // Entries past the new end would leave orphaned icon files, since later passes stop at the
        // new count. Going from 10 apps to 7 deletes icons 7, 8 and 9.
        for (int i = desc->AppsCount; i < oldCount; ++i)
            if (Files::Exists(files_.GetImagePath(i))) Files::Delete(files_.GetImagePath(i));
        forceReplace = true;
    } else {
        LogInfo("First time file load");
    }
    Files::WriteAllText(files_.GetSettingsFilePath(), responseJson);
    _currentDesc = std::move(desc);
    co_await updateUI(forceReplace);
}

RoutineOf<bool> CatalogHandler::downloadImage(int index) {
    if (!_currentDesc || index < 0 || index >= _currentDesc->AppsCount) co_return false;
    auto request = co_await WebGet(_currentDesc->Items[static_cast<size_t>(index)].IconUrl);
    if (!request->error().empty()) {
        LogError("WWW error: " + request->error());
        co_return false;
    }
    // A reference into the request, which this coroutine keeps alive until it ends, so the bytes
    // are still there after the wait for the next frame.
    const std::vector<std::uint8_t>& body = request->data();
    if (body.size() > CatalogFiles::kMaxIconFileBytes) co_return RefuseIcon(index, "larger than an icon can be");
    // The entry's own old file is left out of the sum because the write below replaces it. With
    // 15.5 MiB in the other icons, a body of 1 MiB is refused and one of 0.5 MiB just fits.
    if (files_.CachedIconBytes(_currentDesc->AppsCount, index) + body.size() > CatalogFiles::kMaxCacheBytes)
        co_return RefuseIcon(index, "the icon cache is full");
    const bool decodes = CatalogFiles::DecodeIcon(body) != nullptr;
    // At most one icon (of at most 512 px a side, a few milliseconds) is checked a frame, so the menu keeps
    // its pace however many entries a catalog lists.
    co_await NextFrame{};
    if (!decodes)
        co_return RefuseIcon(index, "not a PNG or JPEG picture of at most " +
                                        std::to_string(CatalogFiles::kMaxIconSide) + " px a side");
    co_return Files::WriteAllBytes(files_.GetImagePath(index), body);
}

bool CatalogHandler::RefuseIcon(int index, const std::string& why) const {
    LogError("Icon " + std::to_string(index) + " not kept: " + why);
    // The earlier file may show another app that held this position in the previous descriptor, so
    // it must not stay beside the new entry. The constant false lets callers return this call's
    // result directly.
    const std::filesystem::path file = files_.GetImagePath(index);
    if (Files::Exists(file)) Files::Delete(file);
    return false;
}

std::shared_ptr<Texture2D> CatalogHandler::iconOf(int index) {
    const std::filesystem::path file = files_.GetImagePath(index);
    if (!Files::Exists(file)) return nullptr;
    std::shared_ptr<Texture2D> icon = CatalogFiles::LoadPNG(file);
    if (!icon) {
        LogError("Failded to load image");
        Files::Delete(file);
        return nullptr;
    }
    const std::size_t size = icon->pixels().size();
    // An icon over the budget is left out of this pass but its file stays, unlike one that does
    // not decode. Only icons handed out are counted, so a smaller one later in the pass can still
    // fit.
    if (decodedIconBytes_ + size > kMaxDecodedIconBytes) {
        LogError("Icon " + std::to_string(index) + " left out: the icons' memory budget is spent");
        return nullptr;
    }
    decodedIconBytes_ += size;
    return icon;
}

void CatalogHandler::LogInfo(std::string_view text) const {
    if (logOn) Log::Info(std::string(files_.logPrefix) + std::string(text));
}

void CatalogHandler::LogError(std::string_view text) const {
    Log::Error(std::string(files_.logPrefix) + std::string(text));
}

} // namespace tf
