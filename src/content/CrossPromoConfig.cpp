/*
 * Supplies the cross-promotion settings: catalog addresses and the log switch come from a JSON
 * file over defaults, while the built-in app list is fixed in code and not read from the file.
 */
#include "content/CrossPromoConfig.h"

#include "platform/engine/Log.h"
#include "platform/files/JsonValue.h"
#include "platform/net/NetModule.h"

#include <type_traits>

namespace tf::content {
namespace {
template <class T>
void ReadValue(const JsonValue& doc, const char* key, T& value) {
    const std::optional<JsonValue> field = doc.Find(key);
    if (!field) return;
    // T decides which JSON type is accepted, without conversion: "logOn": "true" is a string, so
    // it is logged and the switch keeps its default.
    const bool fits = std::is_same_v<T, bool> ? field->IsBool() : field->IsString();
    if (!fits) {
        Log::Error(std::string("crosspromo.json: ignoring unusable ") + key);
        return;
    }
    // Chosen at compile time, so each version of the function contains only the assignment for its
    // own type.
    if constexpr (std::is_same_v<T, bool>) value = field->Bool();
    else value = field->String();
}
} // namespace

// BuildMoreAppsPage passes these to the item loader in this order.
std::vector<BuiltInApp> CrossPromoConfig::DefaultBuiltInApps() {
    return {
        {"Tractor Farm", kDefaultAppIdentifier, {0.93f, 0.66f, 0.12f, 1.f}, AppPicture::Tractor},
        {"Farm Truck Transport", "com.tractorfarm.trucktransport", {0.2f, 0.55f, 0.85f, 1.f}, AppPicture::Truck},
        {"Harvester Simulator", "com.tractorfarm.harvester", {0.85f, 0.25f, 0.2f, 1.f}, AppPicture::Harvester},
        {"Village Bus Driver", "com.tractorfarm.villagebus", {0.3f, 0.7f, 0.35f, 1.f}, AppPicture::Bus},
    };
}

CrossPromoConfig CrossPromoConfig::Load(const std::filesystem::path& file) {
    CrossPromoConfig config;
    const std::optional<JsonValue> doc = LoadJsonObject(file, "using the defaults");
    if (!doc) return config;
    ReadValue(*doc, "moreAppsUrl", config.moreAppsUrl);
    ReadValue(*doc, "nativeAdsUrl", config.nativeAdsUrl);
    ReadValue(*doc, "selfCrossPromoUrl", config.selfCrossPromoUrl);
    ReadValue(*doc, "logOn", config.logOn);
    return config;
}

} // namespace tf::content
