/*
 * Writes JSON text to the ads settings file in the persistent data folder and reads it back
 * through AdsConfig::Load, so file access and parsing are tested together. Expected fallbacks are
 * mostly taken from a default-constructed config, which keeps the tests valid when a default
 * changes.
 */
#include "content/AdsConfig.h"
#include "common/EngineFixture.h"
#include "platform/files/Files.h"

namespace tf::test {
namespace {

class AdsConfigTest : public EngineFixture {
protected:
    // Overwrites the same file on each call, so one test can load several texts in turn.
    content::AdsConfig Load(const std::string& text) {
        const auto file = Files::PersistentDataPath() / content::AdsConfig::kFileName;
        Files::WriteAllText(file, text);
        return content::AdsConfig::Load(file);
    }
};

TEST_F(AdsConfigTest, EveryIdentifierAndTheBannerAndProbeSettingsComeFromTheFile) {
    const content::AdsConfig c = Load(R"({"adAppId": "a~1", "adMobBanner": "b/1", "adMobInterstitial": "i/1",
        "adMobRewarded": "r/1", "adMobNative": "n/1", "applovinSdkKey": "key", "videoNetworkId": "123",
        "testDeviceId": "111111111111111", "bannerPosition": "TopRight", "bannerSize": "Adaptive",
        "pingAddress": "127.0.0.1"})");
    EXPECT_EQ(c.adAppId, "a~1");
    EXPECT_EQ(c.adMobBanner, "b/1");
    EXPECT_EQ(c.adMobInterstitial, "i/1");
    EXPECT_EQ(c.adMobRewarded, "r/1");
    EXPECT_EQ(c.adMobNative, "n/1");
    EXPECT_EQ(c.applovinSdkKey, "key");
    EXPECT_EQ(c.videoNetworkId, "123");
    EXPECT_EQ(c.testDeviceId, "111111111111111");
    EXPECT_EQ(c.bannerPosition, BannerPosition::TopRight);
    EXPECT_EQ(c.bannerSize, BannerSize::Adaptive);
    EXPECT_EQ(c.pingAddress, "127.0.0.1");
}

TEST_F(AdsConfigTest, UnusableValuesKeepTheDefaults) {
    const content::AdsConfig defaults;
    EXPECT_EQ(defaults.adMobNative.size(), 38u) << "the native unit keeps its identifier's published form";
    // The values are unusable in different ways: an identifier with a space, a number where text
    // is expected, a position name that matches no enumerator, a size given as a number, and a
    // host name in place of a numeric address. Each falls back on its own.
    const content::AdsConfig c = Load(R"({"adMobBanner": "has space", "applovinSdkKey": 5, "bannerPosition": "Left",
        "bannerSize": 2, "pingAddress": "example.com"})");
    EXPECT_EQ(c.adMobBanner, defaults.adMobBanner);
    EXPECT_EQ(c.applovinSdkKey, "");
    EXPECT_EQ(c.bannerPosition, BannerPosition::Bottom);
    EXPECT_EQ(c.bannerSize, BannerSize::Banner);
    EXPECT_EQ(c.pingAddress, InternetPingChecker::kDefaultPingAddress);
    EXPECT_TRUE(Log::Contains("ads.json: ignoring unusable pingAddress"));
    // Valid JSON, but an array at the top level, so there are no keys to read and the whole file
    // gives way to the defaults.
    EXPECT_EQ(Load("[]").adAppId, defaults.adAppId);
    EXPECT_TRUE(Log::Contains("ads.json is not a JSON object; using the defaults"));
}

} // namespace
} // namespace tf::test
