// Hostile catalogs: descriptors too long or too deeply nested, icons too large a side, bodies that are not
// pictures, and more icon bytes than the cache holds. Each is refused before it costs memory or disk.
#include "crosspromo/CrossPromoFixture.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

class CrossPromoLimits : public test::CrossPromoFixture {
protected:
    static std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    // A PNG of noise: it compresses to about its raw size.
    static std::string NoisePng(int side, unsigned seed) {
        // The cast comes first so the product is computed in size_t. A side of 512 gives 1,048,576
        // bytes, four per pixel.
        std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4);
        for (auto& b : rgba) {
            // A linear congruential generator: unsigned overflow wraps by definition, and a given
            // seed repeats the same picture on each run. The byte is taken from bit 16 up because
            // the low bits of such a generator repeat after short periods.
            seed = seed * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(seed >> 16);
        }
        return AsText(test::EncodePng(side, side, rgba));
    }
};

TEST_F(CrossPromoLimits, DescriptorsPastTheSizeOrNestingCapAreRefusedBeforeParsing) {
    const auto nested = [](int depth) {
        // The outer object is the first level, so depth - 1 arrays go inside it: depth 3 gives
        // [[]] as the value of "Other".
        return R"({"Version":1,"Other":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // The title alone fills the whole byte allowance, so the JSON around it takes the descriptor
    // past the cap while its nesting stays shallow.
    const std::string longTitle(CatalogHandler::kMaxDescriptorBytes, 'a');
    // Brackets inside a string are text and not nesting. The escaped quote must not end the string
    // either, or the braces after it would be counted.
    const std::string bracketsInText =
        R"({"Version":1,"AppsList-Android":[{"AppTitle":")" + std::string(100, '[') + R"(\"{{{{"}]})";
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {nested(CatalogHandler::kMaxDescriptorDepth), true},
        {nested(CatalogHandler::kMaxDescriptorDepth + 1), false},
        {std::string(10'000'000, '['), false},
        {R"({"Version":1,"AppsList-Android":[{"AppTitle":")" + longTitle + R"("}]})", false},
        {bracketsInText, true},
    };
    for (const auto& c : cases) {
        // The trace is cut to 60 characters, as one case is ten million long.
        SCOPED_TRACE(c.text.substr(0, 60));
        EXPECT_EQ(MoreAppsHandler::parseResponse(c.text).has_value(), c.accepted);
    }
}

TEST_F(CrossPromoLimits, ACachedDescriptorThatFailsIsDeletedAndTheNextRunFetchesAFreshOne) {
    Serve(4, {{"A", "com.a"}});
    config.moreAppsUrl = server.Url("/catalog.json");
    ASSERT_TRUE(Files::WriteAllText(Data("Vantor512_MoreApps.json"), std::string(100, '[')));
    BuildPanels();
    Settle();
    EXPECT_EQ(Log::Count("MoreAppsPage: Json parse error"), 1);
    EXPECT_FALSE(Files::Exists(Data("Vantor512_MoreApps.json")));
    // The server has a good catalog ready, yet the run that met the bad file does not ask for it;
    // it only deletes the file, which makes the next run fetch.
    EXPECT_EQ(server.TotalHits(), 0);

    NewRun();
    BuildPanels();
    Settle();
    EXPECT_TRUE(Files::Exists(Data("Vantor512_MoreApps.json")));
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"A"});
}

// Every downloaded icon is checked before it is kept: what fails leaves no file behind, and the icons
// together stay within the cache's size on disk.
TEST_F(CrossPromoLimits, OnlyIconsThatDecodeWithinTheSideAndCacheCapsAreKept) {
    // The position in this list is the number in the icon's file name: 0 to 2 are these three, and
    // the heavy ones below take 3 to 22.
    std::vector<test::ServedApp> apps = {{"Too wide", "com.wide", server.Url("/big.png")},
                                         {"Random bytes", "com.noise", server.Url("/noise.png")},
                                         {"Largest side", "com.ok", server.Url("/ok.png")}};
    // One pixel too wide and only 8 high: the cap holds for each side, however small the picture
    // is in all. The /ok.png icon sits exactly on the cap and passes.
    server.Set("/big.png", {.body = AsText(test::EncodePng(CatalogFiles::kMaxIconSide + 1, 8,
                                                           test::Solid(CatalogFiles::kMaxIconSide + 1, 8, 1, 2, 3))),
                            .contentType = "image/png"});
    // The content type claims a PNG, so only a look at the bytes can refuse it.
    server.Set("/noise.png", {.body = std::string(300000, '\x5a'), .contentType = "image/png"});
    server.Set("/ok.png", {.body = AsText(test::EncodePng(CatalogFiles::kMaxIconSide, 8,
                                                          test::Solid(CatalogFiles::kMaxIconSide, 8, 1, 2, 3))),
                           .contentType = "image/png"});
    // Twenty icons of about 1 MB each: more than the cache holds.
    for (int i = 0; i < 20; ++i) {
        const std::string path = "/heavy" + std::to_string(i) + ".png";
        server.Set(path, {.body = NoisePng(CatalogFiles::kMaxIconSide, static_cast<unsigned>(i + 1)),
                          .contentType = "image/png"});
        apps.push_back({"Heavy " + std::to_string(i), "com.heavy" + std::to_string(i), server.Url(path)});
    }
    Serve(1, apps);
    config.moreAppsUrl = server.Url("/catalog.json");
    BuildPanels();
    Settle();

    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_0.png")));
    EXPECT_FALSE(Files::Exists(Data("MoreAppIcon_1.png")));
    EXPECT_TRUE(Files::Exists(Data("MoreAppIcon_2.png")));
    EXPECT_TRUE(Log::Contains("MoreAppsPage: Icon 0 not kept: not a PNG or JPEG picture of at most 512 px a side"));
    EXPECT_GE(Log::Count("MoreAppsPage: Icon 22 not kept: the icon cache is full"), 1);
    std::uintmax_t onDisk = 0;
    int kept = 0;
    for (int i = 0; i < static_cast<int>(apps.size()); ++i) {
        // With an error code, file_size reports a missing file in ec and does not throw, so icons
        // that were not kept are skipped.
        std::error_code ec;
        const auto size = std::filesystem::file_size(Data("MoreAppIcon_" + std::to_string(i) + ".png"), ec);
        if (ec) continue;
        onDisk += size;
        ++kept;
    }
    EXPECT_LE(onDisk, CatalogFiles::kMaxCacheBytes);
    // Guards against a cache that meets its limit by dropping nearly everything: with icon 2
    // counted, at least ten heavy icons must be on disk.
    EXPECT_GT(kept, 10);
    // An app is listed only with a kept icon, so the two counts agree.
    EXPECT_EQ(static_cast<int>(ListedTitles().size()), kept);
}

} // namespace
} // namespace tf
