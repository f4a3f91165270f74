/*
 * Loads the cross-promotion settings from a JSON file in a temporary directory and checks which
 * values survive. A missing file and unusable content both have to give a working configuration,
 * and one bad field must not cost the others. The engine fixture clears the log first, so the
 * warning looked for comes from the load under test.
 */
#include "content/CrossPromoConfig.h"
#include "common/EngineFixture.h"
#include "platform/files/Files.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

namespace tf::content {
namespace {

class CrossPromoConfigTest : public test::EngineFixture {
protected:
    // Returns the path so that a test can hand it straight to Load. The name is fixed, so each
    // call in a test replaces the content of the same file.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir.Path() / CrossPromoConfig::kFileName;
        EXPECT_TRUE(Files::WriteAllText(file, text));
        return file;
    }
    test::TempDir dir;
};

TEST_F(CrossPromoConfigTest, NoAddressesByDefault) {
    const CrossPromoConfig config = CrossPromoConfig::Load(dir.Path() / CrossPromoConfig::kFileName);
    EXPECT_EQ(config.moreAppsUrl, "");
    EXPECT_EQ(config.nativeAdsUrl, "");
    EXPECT_EQ(config.selfCrossPromoUrl, "");
    EXPECT_FALSE(config.logOn);
    EXPECT_FALSE(config.builtInApps.empty());
}

TEST_F(CrossPromoConfigTest, ReadsWhatIsUsableAndKeepsDefaultsForTheRest) {
    const CrossPromoConfig config = CrossPromoConfig::Load(
        Write(R"({"moreAppsUrl": "https://cdn.example/more.json", "nativeAdsUrl": 5, "logOn": true})"));
    EXPECT_EQ(config.moreAppsUrl, "https://cdn.example/more.json");
    // The 5 is a number where text is expected, so this field alone is dropped while its
    // neighbours load.
    EXPECT_EQ(config.nativeAdsUrl, "");
    EXPECT_TRUE(config.logOn);
    EXPECT_TRUE(Log::Contains("crosspromo.json: ignoring unusable nativeAdsUrl"));

    // "[1]" is valid JSON but not an object, so parsing alone is not enough to accept a file.
    for (const char* broken : {"not json", "[1]", ""}) {
        const CrossPromoConfig fallback = CrossPromoConfig::Load(Write(broken));
        EXPECT_EQ(fallback.moreAppsUrl, "") << broken;
        EXPECT_FALSE(fallback.logOn) << broken;
    }
}

} // namespace
} // namespace tf::content
