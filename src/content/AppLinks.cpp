/*
 * Reads the menu's addresses and the package name from a JSON file over built-in defaults. Load
 * starts from a struct holding the defaults, and each key replaces its own value only after
 * passing its check, so one bad entry leaves the others alone.
 */
#include "content/AppLinks.h"

#include "platform/engine/Log.h"
#include "platform/files/JsonValue.h"
#include "platform/net/Application.h"

#include <algorithm>
#include <cctype>

namespace tf::content {
namespace {

constexpr size_t kMaxIdentifierLength = 150;

// A package name: dot-separated words of letters, digits and underscores.
bool IsPackageName(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdentifierLength || id.front() == '.' || id.back() == '.') return false;
    // Taking unsigned char matters: isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

bool IsAddress(const std::string& url) { return !Application::DesktopAddress(url).empty(); }

// Replaces value with the file's string under key when it is there and passes the check.
template <class Check>
void ReadValue(const JsonValue& doc, const char* key, std::string& value, Check isValid) {
    const std::optional<JsonValue> field = doc.Find(key);
    // An absent key is normal and keeps the default silently; only a present but unusable one is
    // logged.
    if (!field) return;
    if (!field->IsString() || !isValid(field->String())) {
        Log::Error(std::string("links.json: ignoring unusable ") + key);
        return;
    }
    value = field->String();
}

} // namespace

AppLinks AppLinks::Load(const std::filesystem::path& file) {
    AppLinks links;
    const std::optional<JsonValue> doc = LoadJsonObject(file, "using the default addresses");
    if (!doc) return links;
    ReadValue(*doc, "privacyPolicy", links.privacyPolicy, IsAddress);
    ReadValue(*doc, "developerPage", links.developerPage, IsAddress);
    ReadValue(*doc, "appIdentifier", links.appIdentifier, IsPackageName);
    return links;
}

} // namespace tf::content
