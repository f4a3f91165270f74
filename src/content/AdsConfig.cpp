/*
 * Reads the ad settings from a JSON file on top of built-in defaults. Load starts with a default
 * AdsConfig and hands each key to ReadString or ReadName, which overwrite the field only when the
 * value passes its check. A missing key keeps the default silently, and an unusable one keeps it
 * with a log entry, so one bad value does not spoil the rest.
 */
#include "content/AdsConfig.h"

#include "platform/engine/Log.h"
#include "platform/files/JsonValue.h"
#include "platform/net/Ipv4.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tf::content {
namespace {

constexpr size_t kMaxIdentifierLength = 200;

// An identifier in a network's published form: printable, no spaces.
bool IsIdentifier(const std::string& id) {
    // Space (0x20), delete (0x7F) and every byte above them fail, so accented letters are refused.
    // A length of 200 passes and 201 does not.
    return id.size() <= kMaxIdentifierLength &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

// The message names the key but not the value, which keeps identifiers out of the log.
void Unusable(const char* key) { Log::Error(std::string(AdsConfig::kFileName) + ": ignoring unusable " + key); }

template <class Check>
void ReadString(const JsonValue& doc, const char* key, std::string& value, Check isValid) {
    const std::optional<JsonValue> field = doc.Find(key);
    if (!field) return;
    // The type is tested first, so the check only ever sees a string.
    if (!field->IsString() || !isValid(field->String())) return Unusable(key);
    value = field->String();
}

// An enum value by its name.
template <class Enum, size_t N>
void ReadName(const JsonValue& doc, const char* key, Enum& value,
              const std::array<std::pair<const char*, Enum>, N>& names) {
    const std::optional<JsonValue> field = doc.Find(key);
    if (!field) return;
    // Names must match exactly: "Top" is accepted, while "top" or a number falls through to the
    // log call.
    if (field->IsString())
        for (const auto& [name, v] : names)
            if (field->String() == name) {
                value = v;
                return;
            }
    Unusable(key);
}

// A position can be chosen from the file only if it has a row here.
constexpr std::array<std::pair<const char*, BannerPosition>, 7> kPositions{{
    {"Bottom", BannerPosition::Bottom},
    {"Top", BannerPosition::Top},
    {"TopLeft", BannerPosition::TopLeft},
    {"TopRight", BannerPosition::TopRight},
    {"BottomLeft", BannerPosition::BottomLeft},
    {"BottomRight", BannerPosition::BottomRight},
    {"Center", BannerPosition::Center},
}};
constexpr std::array<std::pair<const char*, BannerSize>, 6> kSizes{{
    {"Banner", BannerSize::Banner},
    {"SmartBanner", BannerSize::SmartBanner},
    {"MediumRectangle", BannerSize::MediumRectangle},
    {"IABBanner", BannerSize::IABBanner},
    {"Leaderboard", BannerSize::Leaderboard},
    {"Adaptive", BannerSize::Adaptive},
}};

} // namespace

AdsConfig AdsConfig::Load(const std::filesystem::path& file) {
    AdsConfig config;
    const std::optional<JsonValue> doc = LoadJsonObject(file, "using the defaults");
    if (!doc) return config;
    ReadString(*doc, "adAppId", config.adAppId, IsIdentifier);
    ReadString(*doc, "adMobBanner", config.adMobBanner, IsIdentifier);
    ReadString(*doc, "adMobInterstitial", config.adMobInterstitial, IsIdentifier);
    ReadString(*doc, "adMobRewarded", config.adMobRewarded, IsIdentifier);
    ReadString(*doc, "adMobNative", config.adMobNative, IsIdentifier);
    ReadString(*doc, "applovinSdkKey", config.applovinSdkKey, IsIdentifier);
    ReadString(*doc, "videoNetworkId", config.videoNetworkId, IsIdentifier);
    ReadString(*doc, "testDeviceId", config.testDeviceId, IsIdentifier);
    // Only an IPv4 address is accepted, so a host name is logged and the default stays.
    ReadString(*doc, "pingAddress", config.pingAddress, IsIpv4Address);
    ReadName(*doc, "bannerPosition", config.bannerPosition, kPositions);
    ReadName(*doc, "bannerSize", config.bannerSize, kSizes);
    return config;
}

} // namespace tf::content
