/*
 * Follows the More Apps page through its sources: built-in entries, the cached catalog and the
 * downloaded one. Each test serves a catalog or none, builds the panels and pumps frames until the
 * routines end, then compares list, files, log and server hits. NewRun restarts the app but keeps
 * the data folder, the server's hit counts and the config, which lets a test watch a second run
 * start from the first one's cache. Log lines also add up until a test clears them.
 */
#include "crosspromo/CrossPromoFixture.h"
#include "crosspromo/ItemLoader.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Strings = std::vector<std::string>;
// Rows are compared in display order, so this order matters as well as the names.
const Strings kBuiltInsShown{"Farm Truck Transport", "Harvester Simulator", "Village Bus Driver"};

class CrossPromoMoreApps : public test::CrossPromoFixture {};

TEST_F(CrossPromoMoreApps, FirstRunWithoutNetworkShowsBuiltInsAndLogsOnceAPerHandler) {
    // No catalog address is set, so each of the three handlers fails its download once.
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), kBuiltInsShown);
    EXPECT_TRUE(MoreAppsButtonShown());
    EXPECT_EQ(moreApps->GetComponent<Vantor512::MoreAppsPage::ItemLoader>(), nullptr);
    EXPECT_FALSE(nativeAds->PromoImage->enabled());
    EXPECT_FALSE(nativeAds->closeButton->activeSelf());
    EXPECT_EQ(nativeAds->PlayBtn->onClick.listenerCount(), 0u);
    EXPECT_FALSE(selfPromo->PromoImage->enabled());
    EXPECT_FALSE(selfPromo->closeBtn->activeSelf());
    for (const char* prefix : {"MoreAppsPage: ", "NativeAds: ", "SelfCrossPromo: "})
        EXPECT_EQ(LinesStartingWith(std::string(prefix) + "WWW error: "), 1) << prefix;

    // Entering the screen again in the same run does not try again.
    engine->Destroy(canvas);
    canvas = content::MakeCanvas(*engine, "Canvas", 0);
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), kBuiltInsShown);
    // The log was not cleared, so a second attempt would make this 2.
    EXPECT_EQ(LinesStartingWith("MoreAppsPage: WWW error: "), 1);

    ASSERT_TRUE(moreApps->_moreAppsBtn->Press());
    EXPECT_TRUE(engine->Find("MoreAppsPage"));
    auto* first =
        moreApps->GetComponent<Vantor512::MoreAppsPage::MoreAppsScrollController>()->_fitter->transform().GetChild(0);
    ASSERT_TRUE(first->gameObject()->GetComponent<Vantor512::MoreAppsPage::ItemView>()->btn->Press());
    EXPECT_EQ(opened, Strings{StorePage("com.tractorfarm.trucktransport")});
}

TEST_F(CrossPromoMoreApps, FirstLoadCachesAndLaterRunsShowTheCacheAndKeepAnEqualVersion) {
    // The app's own entry sits in the middle, so rows and catalog positions differ after it. The
    // last id holds characters with a meaning in a query string.
    const std::string text =
        Serve(5, {{"Alpha", "com.maker.alpha"}, {"Own", kOwnId}, {"Gamma & co", "com.maker.g&x=1 y"}});
    PointAllAt();
    config.logOn = true;
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), (Strings{"Alpha", "Gamma & co"}));
    EXPECT_TRUE(MoreAppsButtonShown());
    // The file holds the served text byte for byte, not a rewritten form of the parsed data.
    EXPECT_EQ(Files::ReadAllText(Data("Vantor512_MoreApps.json")), text);
    // Position 1 is the app's own entry: it is left out of the list, yet its icon is still fetched
    // and stored.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Files::ReadAllText(Data("MoreAppIcon_" + std::to_string(i) + ".png")), IconBytes(i)) << i;
    EXPECT_TRUE(Log::Contains("MoreAppsPage: First time file load"));
    EXPECT_TRUE(Log::Contains("MoreAppsPage: Descriptor downloaded"));
    EXPECT_TRUE(Log::Contains("MoreAppsPage: Data_Qor path: " + Data("Vantor512_MoreApps.json").string()));
    EXPECT_EQ(server.Hits("/catalog.json"), 3);   // once per handler
    ASSERT_TRUE(moreApps->_moreAppsBtn->Press()); // opens the page
    auto* list = moreApps->GetComponent<Vantor512::MoreAppsPage::MoreAppsScrollController>();
    // Row 1 is catalog position 2, because the own entry has no row.
    list->_fitter->transform()
        .GetChild(1)
        ->gameObject()
        ->GetComponent<Vantor512::MoreAppsPage::ItemView>()
        ->btn->Press();
    // Unescaped, the & would end the id and start another parameter. Here & becomes %26, = becomes
    // %3D and the space %20.
    EXPECT_EQ(opened, Strings{StorePage("com.maker.g%26x%3D1%20y")});

    NewRun();
    Log::Clear();
    BuildPanels();
    Step();
    // The cached catalog is there on the first frame, before any download.
    EXPECT_EQ(ListedTitles(), (Strings{"Alpha", "Gamma & co"}));
    Settle();
    EXPECT_TRUE(Log::Contains("MoreAppsPage: Downloaded version is not new."));
    EXPECT_EQ(ListedTitles(), (Strings{"Alpha", "Gamma & co"}));
    // The version is known only from the descriptor itself, so an unchanged catalog still costs
    // one request per handler: 3 + 3 = 6. Only the icons are spared.
    EXPECT_EQ(server.Hits("/catalog.json"), 6);
    EXPECT_EQ(server.Hits("/icon/0.png"), 3); // once per handler, in the first run only
    EXPECT_EQ(Files::ReadAllText(Data("Vantor512_MoreApps.json")), text);
}

TEST_F(CrossPromoMoreApps, NewerVersionReplacesCacheAndDropsIconsItNoLongerHas) {
    std::vector<test::ServedApp> eight;
    for (int i = 0; i < 8; ++i) eight.push_back({"Old " + std::to_string(i), "com.maker.old" + std::to_string(i)});
    Serve(5, eight);
    config.moreAppsUrl = server.Url("/catalog.json");
    BuildPanels();
    Settle();
    ASSERT_EQ(ListedTitles().size(), 8u);
    ASSERT_TRUE(Files::Exists(Data("MoreAppIcon_7.png")));

    std::vector<test::ServedApp> six;
    Strings newTitles;
    for (int i = 0; i < 6; ++i) {
        six.push_back({"New " + std::to_string(i), "com.maker.new" + std::to_string(i)});
        newTitles.push_back("New " + std::to_string(i));
    }
    // Reuses the catalog address and icon routes 0 to 5. Files 6 and 7 from the first run are
    // overwritten by nothing, so they have to be deleted.
    const std::string text = Serve(6, six);
    NewRun();
    BuildPanels();
    Step();
    // Eight old rows now and six new ones after settling show that the update replaces the list
    // instead of adding to it.
    EXPECT_EQ(ListedTitles().size(), 8u); // the cached catalog first
    Settle();
    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_6.png")));
    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_7.png")));
    // One hit per run, as only the More Apps handler has an address. A newer version fetches each
    // icon again even though a file of that name exists.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(server.Hits("/icon/" + std::to_string(i) + ".png"), 2) << i;
    EXPECT_EQ(Files::ReadAllText(Data("Vantor512_MoreApps.json")), text);
    EXPECT_EQ(ListedTitles(), newTitles);
    EXPECT_TRUE(MoreAppsButtonShown());
}

TEST_F(CrossPromoMoreApps, EveryIconFailingOnAFirstLoadKeepsTheBuiltIns) {
    // No route exists under "/gone", so both icons answer 404.
    Serve(1, {{"A", "com.a", server.Url("/gone/a.png")}, {"B", "com.b", server.Url("/gone/b.png")}});
    config.moreAppsUrl = server.Url("/catalog.json");
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), kBuiltInsShown);
    EXPECT_TRUE(MoreAppsButtonShown());
    EXPECT_EQ(Log::Count("MoreAppsPage: Failded to load image"), 2);
    EXPECT_EQ(Log::Count("MoreAppsPage: WWW error: HTTP error 404"), 2);
    // The descriptor stays cached although none of its icons could be loaded.
    EXPECT_TRUE(Files::Exists(Data("Vantor512_MoreApps.json")));
}

TEST_F(CrossPromoMoreApps, EmptyListKeepsWhatIsShown) {
    Serve(1, {});
    config.moreAppsUrl = server.Url("/catalog.json");
    BuildPanels();
    Settle();
    EXPECT_EQ(ListedTitles(), kBuiltInsShown);
    EXPECT_TRUE(MoreAppsButtonShown());

    // Without built-in entries there is nothing to show, so neither is the button.
    NewRun();
    // NewRun leaves config alone, so the built-in entries have to be removed here, before the
    // panels are built from it.
    config.builtInApps.clear();
    BuildPanels();
    Settle();
    EXPECT_TRUE(ListedTitles().empty());
    EXPECT_FALSE(MoreAppsButtonShown());
}

TEST_F(CrossPromoMoreApps, OwnEntryIsNeverListed) {
    Serve(1, {{"Own", kOwnId}});
    config.moreAppsUrl = server.Url("/catalog.json");
    // Both sources offer the own id, so the filter has to hold for built-in entries as well as for
    // the catalog.
    config.builtInApps = {{"Own built in", kOwnId, Color::white()}};
    BuildPanels();
    Settle();
    EXPECT_TRUE(ListedTitles().empty());
    EXPECT_FALSE(MoreAppsButtonShown());
}

TEST_F(CrossPromoMoreApps, CachedDescriptorThatDoesNotParseShowsNothingAndDownloadsNothing) {
    // Version 9 would beat the cached 3, so the absence of requests comes from the broken cache,
    // not from the version comparison.
    Serve(9, {{"A", "com.a"}});
    PointAllAt();
    for (const char* file : {"Vantor512_MoreApps.json", "Vantor512_NativeAds.json", "Vantor512_SelfCrossPromo.json"})
        ASSERT_TRUE(Files::WriteAllText(Data(file), "{\"Version\": 3, \"AppsList-Android\": ["));
    BuildPanels();
    Settle();
    for (const char* prefix : {"MoreAppsPage: ", "NativeAds: ", "SelfCrossPromo: "}) {
        EXPECT_EQ(Log::Count(std::string(prefix) + "Json parse error"), 1) << prefix;
        EXPECT_EQ(Log::Count(std::string(prefix) + "desciptor is NULL"), 1) << prefix;
    }
    // Counts requests of any path, so neither a descriptor nor an icon was asked for.
    EXPECT_EQ(server.TotalHits(), 0);
    // The unreadable cache adds no rows and the built-in entries stay in place.
    EXPECT_EQ(ListedTitles(), kBuiltInsShown);
    EXPECT_FALSE(nativeAds->PromoImage->enabled());
}

} // namespace
} // namespace tf
