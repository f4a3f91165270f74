#include "content/CrossPromoConfig.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/net/NetModule.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace tf::content {
namespace {
template <class T>
void ReadValue(const nlohmann::json& doc, const char* key, T& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits) {
        Log::Error(std::string("crosspromo.json: ignoring unusable ") + key);
        return;
    }
    value = it->get<T>();
}
} // namespace

std::vector<BuiltInApp> CrossPromoConfig::DefaultBuiltInApps() {
    return {
        {"Tractor Farm", kDefaultAppIdentifier, {0.93f, 0.66f, 0.12f, 1.f}},
        {"Farm Truck Transport", "com.tractorfarm.trucktransport", {0.2f, 0.55f, 0.85f, 1.f}},
        {"Harvester Simulator", "com.tractorfarm.harvester", {0.85f, 0.25f, 0.2f, 1.f}},
        {"Village Bus Driver", "com.tractorfarm.villagebus", {0.3f, 0.7f, 0.35f, 1.f}},
    };
}

CrossPromoConfig CrossPromoConfig::Load(const std::filesystem::path& file) {
    CrossPromoConfig config;
    if (!Files::Exists(file)) return config;
    const auto text = Files::ReadAllText(file);
    if (!text) return config;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("crosspromo.json is not a JSON object; using the defaults");
        return config;
    }
    ReadValue(doc, "moreAppsUrl", config.moreAppsUrl);
    ReadValue(doc, "nativeAdsUrl", config.nativeAdsUrl);
    ReadValue(doc, "selfCrossPromoUrl", config.selfCrossPromoUrl);
    ReadValue(doc, "logOn", config.logOn);
    return config;
}

} // namespace tf::content
