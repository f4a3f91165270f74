#include "common/EngineFixture.h"
#include "platform/adsdk/AdSdkConfig.h"
#include "platform/files/Files.h"

namespace tf::test {
namespace {

class AdsSdkConfig : public EngineFixture {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto file = Files::PersistentDataPath() / AdSdkConfig::kFileName;
        Files::WriteAllText(file, text);
        return file;
    }
};

TEST_F(AdsSdkConfig, ReadsEveryNetworksFillAndTheHouseAdTimings) {
    const AdSdkConfig c = AdSdkConfig::Load(Write(R"({
        "admob": {"interstitial": {"fill": false, "loadDelay": 2.5, "failMessage": "Nope"}, "error": "gone"},
        "applovin": {"rewarded": {"loadDelay": 0}},
        "video": {"interstitial": {"fill": false}},
        "interstitialCloseAfter": 1, "videoSeconds": 8, "rewardAmount": 25, "rewardCurrency": "gold",
        "nativeImages": 0, "deviceScale": 2.75, "safeAreaWidth": 1080})"));
    EXPECT_FALSE(c.adMob.interstitial.fill);
    EXPECT_FLOAT_EQ(c.adMob.interstitial.loadDelay, 2.5f);
    EXPECT_EQ(c.adMob.interstitial.failMessage, "Nope");
    EXPECT_EQ(c.adMob.error, "gone");
    EXPECT_TRUE(c.adMob.banner.fill);
    EXPECT_FLOAT_EQ(c.appLovin.rewarded.loadDelay, 0.f);
    EXPECT_FALSE(c.video.interstitial.fill);
    EXPECT_FLOAT_EQ(c.interstitialCloseAfter, 1.f);
    EXPECT_FLOAT_EQ(c.videoSeconds, 8.f);
    EXPECT_EQ(c.rewardAmount, 25);
    EXPECT_EQ(c.rewardCurrency, "gold");
    EXPECT_EQ(c.nativeImages, 0);
    EXPECT_FLOAT_EQ(c.deviceScale, 2.75f);
    EXPECT_EQ(c.safeAreaWidth, 1080);
}

TEST_F(AdsSdkConfig, DamagedFilesAndUnusableValuesKeepTheDefaults) {
    AdSdkConfig c = AdSdkConfig::Load(Write("{not json"));
    EXPECT_TRUE(c.adMob.interstitial.fill);
    EXPECT_TRUE(Log::Contains("adsdk.json is not a JSON object; using the defaults"));

    c = AdSdkConfig::Load(Write(R"({"admob": {"banner": {"loadDelay": -1, "fill": "yes"}}, "videoSeconds": "long",
                                   "deviceScale": 0, "safeAreaWidth": -5})"));
    EXPECT_FLOAT_EQ(c.adMob.banner.loadDelay, 1.f);
    EXPECT_TRUE(c.adMob.banner.fill);
    EXPECT_FLOAT_EQ(c.videoSeconds, 5.f);
    EXPECT_FLOAT_EQ(c.deviceScale, 1.f);
    EXPECT_FALSE(c.safeAreaWidth.has_value());
    EXPECT_TRUE(Log::Contains("adsdk.json: ignoring unusable loadDelay"));
}

} // namespace
} // namespace tf::test
