#include "content/AppLinks.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/net/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace tf::content {
namespace {

constexpr size_t kMaxIdentifierLength = 150;

// A package name: dot-separated words of letters, digits and underscores.
bool IsPackageName(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdentifierLength || id.front() == '.' || id.back() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

bool IsAddress(const std::string& url) { return !Application::DesktopAddress(url).empty(); }

// Replaces value with the file's string under key when it is there and passes the check.
template <class Check>
void ReadValue(const nlohmann::json& doc, const char* key, std::string& value, Check isValid) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_string() || !isValid(it->get<std::string>())) {
        Log::Error(std::string("links.json: ignoring unusable ") + key);
        return;
    }
    value = it->get<std::string>();
}

} // namespace

AppLinks AppLinks::Load(const std::filesystem::path& file) {
    AppLinks links;
    if (!Files::Exists(file)) return links;
    const auto text = Files::ReadAllText(file);
    if (!text) return links;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("links.json is not a JSON object; using the default addresses");
        return links;
    }
    ReadValue(doc, "privacyPolicy", links.privacyPolicy, IsAddress);
    ReadValue(doc, "developerPage", links.developerPage, IsAddress);
    ReadValue(doc, "appIdentifier", links.appIdentifier, IsPackageName);
    return links;
}

} // namespace tf::content
