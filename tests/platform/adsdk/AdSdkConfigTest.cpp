/*
 * Checks how AdSdkConfig::Load turns JSON text into settings: what it reads, what it refuses and
 * what stands in place of a refused value. A test writes its text to the config file under the
 * persistent data path, loads that file and compares the fields with the text or with the
 * defaults. Refusals are also looked for in the shared Log, by the key they name, so what the log
 * already holds matters to a test that loads more than once.
 */
#include "platform/adsdk/AdSdkConfig.h"
#include "common/EngineFixture.h"
#include "platform/files/Files.h"

namespace tf::test {
namespace {

class AdsSdkConfig : public EngineFixture {
protected:
    // The path is the same on each call, so a later text takes the place of the earlier one. It is
    // returned so that a call can be passed straight to Load.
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
    // The text has no banner entry under admob, so this shows that a network given only in part
    // keeps the defaults for the rest.
    EXPECT_TRUE(c.adMob.banner.fill);
    // Zero is a usable delay, not a missing one: the next test has -1 refused and the default of 1
    // kept.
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

    // These values parse as JSON but have the wrong type or sign. The string "yes" is not taken
    // for true, and a scale of 0 is refused although a delay of 0 is accepted.
    c = AdSdkConfig::Load(Write(R"({"admob": {"banner": {"loadDelay": -1, "fill": "yes"}}, "videoSeconds": "long",
                                   "deviceScale": 0, "safeAreaWidth": -5})"));
    EXPECT_FLOAT_EQ(c.adMob.banner.loadDelay, 1.f);
    EXPECT_TRUE(c.adMob.banner.fill);
    EXPECT_FLOAT_EQ(c.videoSeconds, 5.f);
    EXPECT_FLOAT_EQ(c.deviceScale, 1.f);
    // The width is optional and has no default number, so a refused value leaves it empty instead
    // of 0 or -5.
    EXPECT_FALSE(c.safeAreaWidth.has_value());
    EXPECT_TRUE(Log::Contains("adsdk.json: ignoring unusable loadDelay"));
}

TEST_F(AdsSdkConfig, NumbersOutsideTheirRangeKeepTheDefaults) {
    // The limits are narrower than the C++ types: 2147483647 still fits a 32-bit int and is
    // refused as a reward, while 1e300 fits no int at all and must be caught as well.
    const struct {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"deviceScale": 1e-30})", "deviceScale"},
        {R"({"deviceScale": 1e30})", "deviceScale"},
        {R"({"admob": {"banner": {"loadDelay": 1e9}}})", "loadDelay"},
        {R"({"interstitialCloseAfter": 3600})", "interstitialCloseAfter"},
        {R"({"videoSeconds": 1e7})", "videoSeconds"},
        {R"({"rewardAmount": 2147483647})", "rewardAmount"},
        {R"({"rewardAmount": 1e300})", "rewardAmount"},
        {R"({"nativeImages": 100000})", "nativeImages"},
        {R"({"safeAreaWidth": 99999999})", "safeAreaWidth"},
        {R"({"admob": {"banner": {"failMessage": ")"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         R"("}}})",
         "failMessage"},
    };
    const AdSdkConfig defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Two keys appear twice in the table. Without clearing, the line logged for the first
        // deviceScale would satisfy the check for the second.
        Log::Clear();
        const AdSdkConfig config = AdSdkConfig::Load(Write(c.json));
        EXPECT_TRUE(Log::Contains(std::string("adsdk.json: ignoring unusable ") + c.key));
        EXPECT_EQ(config.deviceScale, defaults.deviceScale);
        EXPECT_EQ(config.adMob.banner.loadDelay, defaults.adMob.banner.loadDelay);
        EXPECT_EQ(config.adMob.banner.failMessage, defaults.adMob.banner.failMessage);
        EXPECT_EQ(config.interstitialCloseAfter, defaults.interstitialCloseAfter);
        EXPECT_EQ(config.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(config.rewardAmount, defaults.rewardAmount);
        EXPECT_EQ(config.nativeImages, defaults.nativeImages);
        EXPECT_FALSE(config.safeAreaWidth.has_value());
    }
}

} // namespace
} // namespace tf::test
