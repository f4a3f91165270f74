/*
 * Feeds the catalog handlers bad or hostile input and checks what reaches the log, the data folder
 * and the list. The first two tests go through the local server, the panels and the frame loop;
 * the last calls parseResponse directly. Together they pin that a refused descriptor is not
 * cached, that one bad icon costs only its own entry, and that text from a descriptor shapes
 * neither file names nor the store address beyond its id value.
 */
#include "crosspromo/CrossPromoFixture.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class CrossPromoSafety : public test::CrossPromoFixture {};

TEST_F(CrossPromoSafety, DownloadedDescriptorsThatAreNotCatalogsLeaveNoCache) {
    struct Case {
        const char* name;
        test::HttpRoute route;
        const char* firstError; // the line the handler writes first
    };
    // 400,000 bytes in all, well under the 10485760 byte download limit, so this body gets as far
    // as the parser and is refused for its depth, not its size.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const Case cases[] = {
        {"not JSON", {.body = "<html>Service Unavailable</html>"}, "MoreAppsPage: Json parse error"},
        {"non-object element",
         {.body = R"({"Version":2,"AppsList-Android":[{"Id":"a"},3]})"},
         "MoreAppsPage: Json parse error"},
        {"list not an array",
         {.body = R"({"Version":2,"AppsList-Android":{"Id":"a"}})"},
         "MoreAppsPage: Json parse error"},
        {"version as text", {.body = R"({"Version":"2","AppsList-Android":[]})"}, "MoreAppsPage: Json parse error"},
        {"title as number",
         {.body = R"({"Version":2,"AppsList-Android":[{"AppTitle":5}]})"},
         "MoreAppsPage: Json parse error"},
        {"top level array", {.body = R"([{"Version":2}])"}, "MoreAppsPage: Json parse error"},
        {"deeply nested", {.body = deep}, "MoreAppsPage: Json parse error"},
        {"50 MB body", {.streamBytes = 50u << 20}, "MoreAppsPage: WWW error: Response larger than 10485760 bytes"},
    };
    for (const Case& c : cases) {
        // A handler downloads once per run, so without a new run the second case onwards would
        // never be fetched.
        NewRun();
        // The counts below are per case, so lines of the case before must not remain.
        Log::Clear();
        server.Set("/catalog.json", c.route);
        config.moreAppsUrl = server.Url("/catalog.json");
        BuildPanels();
        Settle();
        ASSERT_FALSE(Log::Lines().empty()) << c.name;
        // A body that arrives but does not parse gives two lines, the parse error and the
        // handler's own. The streamed one, 50 << 20 = 52428800 bytes, is stopped during the
        // download and gives only the first.
        EXPECT_EQ(LinesStartingWith("MoreAppsPage: "), c.route.streamBytes ? 1 : 2) << c.name;
        EXPECT_EQ(Log::Count(c.firstError), 1) << c.name;
        if (!c.route.streamBytes) {
            EXPECT_TRUE(Log::Contains("MoreAppsPage: Error parsing downloaded descriptor file")) << c.name;
        }
        // A cached descriptor that does not parse keeps a handler from downloading at all, so
        // storing one of these would block later runs as well.
        EXPECT_FALSE(Files::Exists(Data("Vantor512_MoreApps.json"))) << c.name;
        EXPECT_EQ(ListedTitles().size(), 3u) << c.name;
    }
}

TEST_F(CrossPromoSafety, IconsAreFetchedOnlyFromTheWebAndFiledByPosition) {
    // The three entries cover an address that is not http, a page instead of a picture, and a good
    // icon whose id looks like a path. Serve makes a route only for the last, at "/icon/2.png",
    // its position.
    Serve(1, {{"Local file", "com.a", "file:///etc/hostname"},
              {"Not a picture", "com.b", server.Url("/icon/page.html")},
              {"Good", "../../escape/com.c"}});
    server.Set("/icon/page.html", {.body = "<html></html>", .contentType = "text/html"});
    config.moreAppsUrl = server.Url("/catalog.json");
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"Good"});
    EXPECT_TRUE(Log::Contains("MoreAppsPage: WWW error: Unsupported address (only http and https are fetched): "
                              "file:///etc/hostname"));
    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_0.png")));
    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_1.png")));
    EXPECT_TRUE(Files::Exists(Data("MoreAppIcon_2.png")));
    // Only the catalog's own files, the settings and nothing named after the descriptor's contents.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with("Vantor512_") || name.starts_with("MoreAppIcon_") ||
                    name.starts_with("settings.db"))
            << name;
    }
    ASSERT_TRUE(moreApps->_moreAppsBtn->Press()); // opens the page
    auto* list = moreApps->GetComponent<Vantor512::MoreAppsPage::MoreAppsScrollController>();
    // Failed entries get no row, so child 0 is "Good", which sits at position 2 in the catalog and
    // in its icon's file name.
    list->_fitter->transform()
        .GetChild(0)
        ->gameObject()
        ->GetComponent<Vantor512::MoreAppsPage::ItemView>()
        ->btn->Press();
    // Each slash becomes %2F while dots stay, so the id remains one query value.
    EXPECT_EQ(opened, std::vector<std::string>{StorePage("..%2F..%2Fescape%2Fcom.c")});
}

TEST_F(CrossPromoSafety, ParsingReadsTheCatalogAndRefusesMalformedOnes) {
    // 7.0 is accepted because it is a whole number. The count of 2 comes from the Android list
    // alone, and a null Id reads as an empty string.
    auto desc = MoreAppsHandler::parseResponse(R"({"Version": 7.0, "Other": 1,
        "AppsList-iOS": [{"AppTitle": "iOS only"}],
        "AppsList-Android": [{"AppTitle": "A", "IconUrl": "https://x/a.png", "Id": "com.a"}, {"Id": null}]})");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->Version, 7);
    EXPECT_EQ(desc->AppsCount, 2);
    EXPECT_EQ(desc->Items[0].AppTitle, "A");
    EXPECT_EQ(desc->Items[0].IconUrl, "https://x/a.png");
    EXPECT_EQ(desc->Items[1].Id, "");
    // An empty object is a valid catalog: missing fields read as version 0 and no apps.
    auto bare = NativeAdsHandler::parseResponse("{}");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Version, 0);
    EXPECT_EQ(bare->AppsCount, 0);

    std::string tooMany = R"({"AppsList-Android":[)";
    // The <= makes kMaxApps + 1 elements, one over the limit; each but the first is preceded by a
    // comma.
    for (int i = 0; i <= CatalogHandler::kMaxApps; ++i) tooMany += std::string(i ? "," : "") + "{}";
    tooMany += "]}";
    // 1e10 and -3000000000 do not fit a 32-bit integer, 2.5 is not whole, and true is not a
    // number. A numeric Id is refused rather than turned into text, and empty input is an error,
    // unlike "{}".
    for (const std::string& text : {std::string(R"({"Version": 1e10})"), std::string(R"({"Version": 2.5})"),
                                    std::string(R"({"Version": true})"), std::string(R"({"Version": -3000000000})"),
                                    std::string(R"({"AppsList-Android": [{"Id": 12}]})"), std::string(""), tooMany}) {
        Log::Clear();
        EXPECT_FALSE(SelfCrossPromotionHandler::parseResponse(text)) << text.substr(0, 60);
        EXPECT_TRUE(Log::Contains("SelfCrossPromo: Json parse error")) << text.substr(0, 60);
    }
}

} // namespace
} // namespace tf
