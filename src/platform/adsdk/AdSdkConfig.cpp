#include "platform/adsdk/AdSdkConfig.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tf {
namespace {

using nlohmann::json;

void Unusable(const std::string& key) { Log::Error(std::string(AdSdkConfig::kFileName) + ": ignoring unusable " + key); }

void Read(const json& doc, const std::string& key, bool& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_boolean()) value = it->get<bool>();
    else Unusable(key);
}

void Read(const json& doc, const std::string& key, std::string& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_string()) value = it->get<std::string>();
    else Unusable(key);
}

// Seconds and scales: finite and not negative.
void Read(const json& doc, const std::string& key, float& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    const double v = it->is_number() ? it->get<double>() : -1.0;
    if (std::isfinite(v) && v >= 0.0 && v < 1e6) value = static_cast<float>(v);
    else Unusable(key);
}

void Read(const json& doc, const std::string& key, int& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 1'000'000)
        value = it->get<int>();
    else Unusable(key);
}

void ReadFill(const json& doc, const std::string& key, AdFill& fill) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) return Unusable(key);
    Read(*it, "fill", fill.fill);
    Read(*it, "loadDelay", fill.loadDelay);
    Read(*it, "failMessage", fill.failMessage);
}

void ReadNetwork(const json& doc, const std::string& key, AdNetworkFill& network) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) return Unusable(key);
    ReadFill(*it, "banner", network.banner);
    ReadFill(*it, "interstitial", network.interstitial);
    ReadFill(*it, "rewarded", network.rewarded);
    ReadFill(*it, "native", network.native);
    Read(*it, "error", network.error);
}

} // namespace

AdSdkConfig AdSdkConfig::Load(const std::filesystem::path& file) {
    AdSdkConfig config;
    if (!Files::Exists(file)) return config;
    const auto text = Files::ReadAllText(file);
    if (!text) return config;
    const json doc = json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error(std::string(kFileName) + " is not a JSON object; using the defaults");
        return config;
    }
    ReadNetwork(doc, "admob", config.adMob);
    ReadNetwork(doc, "applovin", config.appLovin);
    ReadNetwork(doc, "video", config.video);
    Read(doc, "interstitialCloseAfter", config.interstitialCloseAfter);
    Read(doc, "videoSeconds", config.videoSeconds);
    Read(doc, "rewardAmount", config.rewardAmount);
    Read(doc, "rewardCurrency", config.rewardCurrency);
    Read(doc, "nativeImages", config.nativeImages);
    Read(doc, "deviceScale", config.deviceScale);
    if (config.deviceScale <= 0.f) {
        Unusable("deviceScale");
        config.deviceScale = 1.f;
    }
    int safeArea = -1;
    Read(doc, "safeAreaWidth", safeArea);
    if (safeArea >= 0) config.safeAreaWidth = safeArea;
    return config;
}

} // namespace tf
