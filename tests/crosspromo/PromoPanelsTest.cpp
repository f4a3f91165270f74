/*
 * Covers the two promo panels, which each show one app from their catalog and open its store page.
 * Tests serve one entry where the pick matters, so the random choice can only be index 0. Served
 * icons differ in their red channel, which tells the tests whose picture is on screen. Picture,
 * close button and button listeners are checked separately, because a hidden promo may still carry
 * its action.
 */
#include "crosspromo/CrossPromoFixture.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Strings = std::vector<std::string>;

class CrossPromoPromos : public test::CrossPromoFixture {
protected:
    // Red channel of the promo's picture: tells which served icon it shows.
    static int IconShown(PromoHandler* promo) {
        // The cast gives null both for no texture and for another texture type; the -1 returned
        // then can't be mistaken for a red value of 0 to 255.
        auto* texture = dynamic_cast<Texture2D*>(promo->PromoImage->texture.get());
        return texture ? texture->pixels()[0] : -1;
    }
};

TEST_F(CrossPromoPromos, ShowTheChosenAppAndOpenItsStorePage) {
    Serve(1, {{"Alpha", "com.maker.alpha"}});
    PointAllAt();
    BuildPanels();
    Settle();
    // The casts give both pointers the same type, which the braced list needs.
    for (PromoHandler* promo : {static_cast<PromoHandler*>(nativeAds), static_cast<PromoHandler*>(selfPromo)}) {
        EXPECT_TRUE(promo->PromoImage->enabled());
        // IconBytes uses 10 * index as red, so icon 0 reads 0.
        EXPECT_EQ(IconShown(promo), 0);
        EXPECT_EQ(promo->randomNumberofApps, 0);
        EXPECT_EQ(promo->id, "com.maker.alpha");
        EXPECT_EQ(promo->PlayBtn->onClick.listenerCount(), 1u);
    }
    EXPECT_TRUE(nativeAds->closeButton->activeSelf());
    EXPECT_TRUE(selfPromo->closeBtn->activeSelf());
    EXPECT_TRUE(Files::Exists(Data("NativeAds_0.png")));
    EXPECT_TRUE(Files::Exists(Data("SelfCrossPromo_0.png")));
    nativeAds->PlayBtn->Press();
    selfPromo->OkBtn->Press();
    EXPECT_EQ(opened, (Strings{StorePage("com.maker.alpha"), StorePage("com.maker.alpha")}));

    // Closing hides the whole promo.
    nativeAds->closeButton->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(nativeAds->gameObject()->activeSelf());
}

TEST_F(CrossPromoPromos, OwnAppPickedHidesThePromoButKeepsTheAction) {
    Serve(1, {{"Own", kOwnId}});
    PointAllAt();
    BuildPanels();
    Settle();
    EXPECT_FALSE(nativeAds->PromoImage->enabled());
    EXPECT_FALSE(nativeAds->closeButton->activeSelf());
    EXPECT_FALSE(selfPromo->PromoImage->enabled());
    EXPECT_FALSE(selfPromo->closeBtn->activeSelf());
    // The own app hides the picture, but its listener is still added; with an empty catalog the
    // count is 0.
    EXPECT_EQ(nativeAds->PlayBtn->onClick.listenerCount(), 1u);
    EXPECT_EQ(selfPromo->OkBtn->onClick.listenerCount(), 1u);
    // Invoke calls the listeners directly, so the check does not depend on how a hidden button
    // treats a press.
    nativeAds->PlayBtn->onClick.Invoke();
    EXPECT_EQ(opened, Strings{StorePage(kOwnId)});
}

TEST_F(CrossPromoPromos, SameRunUpdateLeavesTwoActionsOpeningBothApps) {
    Serve(1, {{"Alpha", "com.maker.alpha"}});
    PointAllAt();
    BuildPanels();
    Settle();

    NewRun();
    Serve(2, {{"Beta", "com.maker.beta", server.Url("/icon/beta.png")}});
    // Index 7 gives red 10 * 7 = 70, distinct from Alpha's 0. Serve adds no route for an entry
    // with its own address, so it is set here.
    server.Set("/icon/beta.png", {.body = IconBytes(7), .contentType = "image/png"});
    BuildPanels();
    Settle();
    for (PromoHandler* promo : {static_cast<PromoHandler*>(nativeAds), static_cast<PromoHandler*>(selfPromo)}) {
        // The cached catalog adds one listener when the run starts and the newer one adds another
        // without removing it.
        EXPECT_EQ(promo->PlayBtn->onClick.listenerCount(), 2u);
        EXPECT_EQ(IconShown(promo), 70);
        EXPECT_EQ(promo->id, "com.maker.beta");
    }
    EXPECT_EQ(selfPromo->OkBtn->onClick.listenerCount(), 2u);
    nativeAds->PlayBtn->Press();
    // One press runs both listeners in the order they were added. The promo's id is already
    // Beta's, so the first action must have kept Alpha's id of its own.
    EXPECT_EQ(opened, (Strings{StorePage("com.maker.alpha"), StorePage("com.maker.beta")}));
}

TEST_F(CrossPromoPromos, EmptyCatalogOrBrokenIconShowsNoPromo) {
    Serve(1, {});
    config.nativeAdsUrl = server.Url("/catalog.json");
    // A second path is needed, as the default one would replace the empty catalog meant for the
    // other panel.
    Serve(1, {{"Broken", "com.maker.broken", server.Url("/icon/broken.png")}}, "/broken.json");
    // The content type claims a PNG, so it is the body that has to give it away.
    server.Set("/icon/broken.png", {.body = "<html>not a picture</html>", .contentType = "image/png"});
    config.selfCrossPromoUrl = server.Url("/broken.json");
    BuildPanels();
    Settle();
    EXPECT_FALSE(nativeAds->PromoImage->enabled());
    EXPECT_FALSE(nativeAds->closeButton->activeSelf());
    EXPECT_EQ(nativeAds->PlayBtn->onClick.listenerCount(), 0u);
    EXPECT_FALSE(selfPromo->PromoImage->enabled());
    EXPECT_FALSE(selfPromo->closeBtn->activeSelf());
    EXPECT_EQ(selfPromo->PromoImage->texture, nullptr);
    EXPECT_TRUE(Log::Contains("SelfCrossPromo: Failded to load image"));
    // The broken icon is not kept, so it is fetched again next time.
    EXPECT_FALSE(Files::Exists(Data("SelfCrossPromo_0.png")));
}

} // namespace
} // namespace tf
