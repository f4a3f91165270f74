// The maker's promotion on the menu scene: More Games opens the more-apps page, the self-promotion beside the
// menu and the native promo by the quit dialog; with catalogs set in crosspromo.json they download, cache and
// show, and without them (or offline) the menu works on its built-in list.
#include "content/CrossPromoConfig.h"
#include "crosspromo/ItemView.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/files/Files.h"
#include "platform/files/ImageBytes.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/NetPump.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tf::test {
namespace {

class MenuCrossPromo : public MenuSceneFixture {
protected:
    // A launch on the data folder, the menu open with the policy accepted and the handlers' work done.
    void Launch() {
        Relaunch(EngineConfig{dir.Path()});
        PrefsManager::SetPrivacyPolicy(1);
        OpenMenu();
        Settle();
    }
    // Runs a frame (the first of a newly shown handler) and then frames until every handler's work has ended.
    void Settle() {
        Step();
        ASSERT_TRUE(PumpUntil(
            *engine, [&] { return engine->runningRoutineCount() == 0 && NetModule::Of(*engine).activeCount() == 0; }));
        StepSeconds(0.2f);
    }
    void ServeCatalog(const std::vector<std::string>& titles) {
        nlohmann::json list = nlohmann::json::array();
        for (size_t i = 0; i < titles.size(); ++i) {
            const std::string icon = "/icon/" + std::to_string(i) + ".png";
            const auto png = EncodePng(4, 4, Solid(4, 4, static_cast<std::uint8_t>(40 * i), 90, 200));
            server.Set(icon, {.body = std::string(png.begin(), png.end()), .contentType = "image/png"});
            list.push_back(
                {{"AppTitle", titles[i]}, {"IconUrl", server.Url(icon)}, {"Id", "com.maker.app" + std::to_string(i)}});
        }
        server.Set("/catalog.json", {.body = nlohmann::json{{"Version", 1}, {"AppsList-Android", list}}.dump(),
                                     .contentType = "application/json"});
    }
    void WriteConfig(const std::string& address) {
        const std::string json =
            nlohmann::json{{"moreAppsUrl", address}, {"nativeAdsUrl", address}, {"selfCrossPromoUrl", address}}.dump();
        ASSERT_TRUE(Files::WriteAllText(dir.Path() / content::CrossPromoConfig::kFileName, json));
    }
    std::vector<std::string> ListedTitles() {
        std::vector<std::string> titles;
        for (auto* item : engine->FindObjectsOfType<Vantor512::MoreAppsPage::ItemView>(true))
            titles.push_back(item->appName->text);
        return titles;
    }
    // Whether the promo under this panel shows a picture.
    bool PromoShown(const char* panel) {
        SceneObject* root = Named(panel);
        SceneObject* image = root ? root->transform().Find("PromoImage")->gameObject() : nullptr;
        return image && image->activeInHierarchy() && image->GetComponent<ui::Image>()->enabled();
    }

    TempDir dir;
    LocalHttpServer server;
};

TEST_F(MenuCrossPromo, WithoutAddressesMoreGamesOpensTheBuiltInListAndTheMenuWorksAsBefore) {
    Launch();
    EXPECT_FALSE(PromoShown("SelfCrossPromoPanel"));
    ASSERT_TRUE(Press("MoreAppsBtn"));
    ASSERT_TRUE(Shown("MoreAppsPage"));
    const std::vector<std::string> titles = ListedTitles();
    ASSERT_FALSE(titles.empty());
    const auto builtIns = content::CrossPromoConfig::DefaultBuiltInApps();
    for (const std::string& t : titles)
        EXPECT_TRUE(std::any_of(builtIns.begin(), builtIns.end(), [&](const auto& a) { return a.name == t; })) << t;

    // A row opens that app's store page, All Games the maker's page.
    ASSERT_TRUE(Press("Item"));
    ASSERT_TRUE(Press("AllGamesButton"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("details?id="), std::string::npos);
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/dev?id=TractorFarmGames");
    ASSERT_TRUE(Press("CloseBtn"));
    EXPECT_FALSE(Shown("MoreAppsPage"));

    ASSERT_TRUE(Press("QuitButton"));
    Settle();
    EXPECT_FALSE(PromoShown("NativeAdsPanel"));
    ASSERT_TRUE(Press("QuitNoButton"));
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_TRUE(Shown("ModesPanel"));
}

TEST_F(MenuCrossPromo, WithAddressesTheCatalogsDownloadCacheAndShowAndTheCacheServesAnOfflineRun) {
    ServeCatalog({"Orchard Run", "Harbour Crane"});
    WriteConfig(server.Url("/catalog.json"));
    Launch();
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"Orchard Run", "Harbour Crane"}));
    EXPECT_TRUE(PromoShown("SelfCrossPromoPanel"));
    ASSERT_TRUE(Press("QuitButton"));
    Settle();
    EXPECT_TRUE(PromoShown("NativeAdsPanel")) << "the native promo by the quit dialog";
    EXPECT_TRUE(Files::Exists(dir.Path() / "Vantor512_MoreApps.json"));

    // Next run with the server gone: the cached catalog still shows.
    WriteConfig("http://127.0.0.1:1/catalog.json");
    Launch();
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"Orchard Run", "Harbour Crane"}));
    EXPECT_TRUE(PromoShown("SelfCrossPromoPanel"));
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_TRUE(Shown("ModesPanel"));
}

} // namespace
} // namespace tf::test
