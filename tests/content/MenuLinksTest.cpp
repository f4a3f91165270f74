// The menu's addresses and package identifier from the data folder's links.json, and the defaults kept
// for a damaged file or an unusable value.
#include "content/AppLinks.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/net/Application.h"
#include "platform/store/TempDir.h"

namespace tf::test {
namespace {

class MainMenuLinks : public MenuSceneFixture {
protected:
    // A launch whose data folder holds this links.json, on the menu with the policy accepted.
    void LaunchWith(const std::string& json) {
        // The file has to be in place before the relaunch, which starts the engine on this folder.
        ASSERT_TRUE(Files::WriteAllText(dir.Path() / content::AppLinks::kFileName, json));
        Relaunch(EngineConfig{dir.Path()});
        // Set before the menu opens, so the first-run policy dialog does not stand in front of the
        // buttons pressed below.
        PrefsManager::SetPrivacyPolicy(1);
        OpenMenu();
        // The tests read the opened addresses in the order of these presses: the game's store page
        // first, the developer page second, the privacy page last. The four presses are expected
        // to open three addresses.
        Press("RateUsButton");
        Press("MoreAppsBtn");
        Press("AllGamesButton");
        Press("PrivacyPolicyButton");
    }
    TempDir dir;
};

TEST_F(MainMenuLinks, TheFileSetsThePagesAndThePackageIdentifier) {
    LaunchWith(R"({"privacyPolicy": "https://farm.example.org/privacy", "developerPage": "market://dev?id=42",
                   "appIdentifier": "org.example.farm_game"})");
    EXPECT_EQ(Application::identifier(), "org.example.farm_game");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=org.example.farm_game");
    // The file gives a market address, and the page opened is the store's web address with the
    // same id.
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/dev?id=42");
    EXPECT_EQ(opened[2], "https://farm.example.org/privacy");
}

TEST_F(MainMenuLinks, UnusableValuesKeepTheirDefaults) {
    const std::string platformDefault = kDefaultAppIdentifier;
    // Each value fails in its own way: a file scheme, a number where text belongs, and an
    // identifier holding & and =, which would add another parameter to the store address. Each is
    // dropped and logged separately.
    LaunchWith(R"({"privacyPolicy": "file:///etc/passwd", "developerPage": 7, "appIdentifier": "com.x&y=1"})");
    EXPECT_EQ(Application::identifier(), platformDefault);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/dev?id=TractorFarmGames");
    EXPECT_EQ(opened[2], "https://tractorfarm.example/privacy-policy");
    EXPECT_TRUE(Log::Contains("links.json: ignoring unusable privacyPolicy"));
    EXPECT_TRUE(Log::Contains("links.json: ignoring unusable developerPage"));
    EXPECT_TRUE(Log::Contains("links.json: ignoring unusable appIdentifier"));
}

TEST_F(MainMenuLinks, ADamagedFileGivesTheDefaults) {
    // The text breaks off after the colon, so there is no object to take single values from, and
    // one message covers the whole file.
    LaunchWith("{\"privacyPolicy\": ");
    EXPECT_TRUE(Log::Contains("links.json is not a JSON object; using the default addresses"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], "https://tractorfarm.example/privacy-policy");
}

} // namespace
} // namespace tf::test
