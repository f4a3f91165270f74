/*
 * Builds the ad settings by starting from the defaults and laying each usable key of the JSON file
 * over them. The Read helpers share one contract: a missing key is passed over silently, an
 * unusable one is logged, and in both cases the target keeps its value. One bad entry therefore
 * costs only itself, even inside a nested network or format object.
 */
#include "platform/adsdk/AdSdkConfig.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tf {
namespace {

using nlohmann::json;

void Unusable(const std::string& key) {
    Log::Error(std::string(AdSdkConfig::kFileName) + ": ignoring unusable " + key);
}

void Read(const json& doc, const std::string& key, bool& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_boolean()) value = it->get<bool>();
    else Unusable(key);
}

// Texts are shown in a panel or a log line: a line's worth at most.
constexpr std::size_t kMaxText = 200;

// The ranges a number must keep; anything outside is not a setting but a mistake.
struct Range {
    // Both ends are allowed: a loadDelay of 60 passes, while 60.5 is logged and leaves the default
    // of 1.
    double lo, hi;
};
constexpr Range kSeconds{0.0, 60.0};
constexpr Range kVideoSeconds{0.0, 300.0};
constexpr Range kRewardAmount{0.0, 100'000.0};
constexpr Range kNativeImages{0.0, 8.0};
constexpr Range kDeviceScale{0.25, 8.0};
constexpr Range kSafeAreaWidth{0.0, 16'384.0};

void Read(const json& doc, const std::string& key, std::string& value) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // The limit counts bytes, not letters, so accented text reaches it sooner. The reference lets
    // the length be checked before the text is copied.
    if (it->is_string() && it->get_ref<const std::string&>().size() <= kMaxText) value = it->get<std::string>();
    else Unusable(key);
}

void Read(const json& doc, const std::string& key, float& value, Range range) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // A value that is no number becomes NaN, which fails isfinite and so shares the out-of-range
    // branch.
    const double v = it->is_number() ? it->get<double>() : std::nan("");
    if (std::isfinite(v) && v >= range.lo && v <= range.hi) value = static_cast<float>(v);
    else Unusable(key);
}

void Read(const json& doc, const std::string& key, int& value, Range range) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // Written as 3.0, a number is a float to the parser and is refused. The range is checked as a
    // double before narrowing, so 4294967297 is rejected instead of wrapping to 1.
    if (it->is_number_integer() && it->get<double>() >= range.lo && it->get<double>() <= range.hi)
        value = it->get<int>();
    else Unusable(key);
}

void ReadFill(const json& doc, const std::string& key, AdFill& fill) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) return Unusable(key);
    Read(*it, "fill", fill.fill);
    Read(*it, "loadDelay", fill.loadDelay, kSeconds);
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
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception. That value is not an object, so it takes the same path as a valid file holding,
    // say, an array.
    const json doc = json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error(std::string(kFileName) + " is not a JSON object; using the defaults");
        return config;
    }
    ReadNetwork(doc, "admob", config.adMob);
    ReadNetwork(doc, "applovin", config.appLovin);
    ReadNetwork(doc, "video", config.video);
    Read(doc, "interstitialCloseAfter", config.interstitialCloseAfter, kSeconds);
    Read(doc, "videoSeconds", config.videoSeconds, kVideoSeconds);
    Read(doc, "rewardAmount", config.rewardAmount, kRewardAmount);
    Read(doc, "rewardCurrency", config.rewardCurrency);
    Read(doc, "nativeImages", config.nativeImages, kNativeImages);
    Read(doc, "deviceScale", config.deviceScale, kDeviceScale);
    // Zero is a valid width, so -1 stands for "not read": a missing or refused key leaves the
    // optional unset.
    int safeArea = -1;
    Read(doc, "safeAreaWidth", safeArea, kSafeAreaWidth);
    if (safeArea >= 0) config.safeAreaWidth = safeArea;
    return config;
}

} // namespace tf
