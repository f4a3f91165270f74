/*
 * Checks the static helpers behind three catalogs: where each keeps its descriptor and icons, when
 * a descriptor counts as present, and how pictures are loaded and copied. The fixture swaps the
 * base's engine for one whose data folder is a temporary directory. One template then runs the
 * same steps for three utility types in that one folder, so a shared descriptor name would make
 * the next type's "does not exist yet" check fail.
 */
#include "common/EngineFixture.h"
#include "crosspromo/MoreAppsUtils.h"
#include "crosspromo/NativeAdsUtils.h"
#include "crosspromo/SelfCrossPromoUtils.h"
#include "platform/files/Files.h"
#include "platform/files/ImageBytes.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class CrossPromoUtils : public test::EngineFixture {
protected:
    CrossPromoUtils() {
        // make_unique runs before the assignment frees the old engine, so without this reset two
        // engines would exist at once.
        engine.reset();
        engine = std::make_unique<Engine>(EngineConfig{dir.Path()});
    }
    // dir is destroyed before the base's members, so the engine has to go first, while its folder
    // still exists.
    ~CrossPromoUtils() override { engine.reset(); }

    template <class Utils>
    void CheckCatalog(const std::string& descriptor, const std::string& icon) {
        SCOPED_TRACE(descriptor);
        EXPECT_EQ(Utils::GetSettingsFilePath(), dir.Path() / descriptor);
        EXPECT_EQ(Utils::GetImagePath(0), dir.Path() / (icon + "0.png"));
        EXPECT_EQ(Utils::GetImagePath(12), dir.Path() / (icon + "12.png"));
        EXPECT_FALSE(Utils::ConfigFileExists());
        ASSERT_TRUE(Files::WriteAllText(Utils::GetSettingsFilePath(), "{}"));
        EXPECT_TRUE(Utils::ConfigFileExists());

        // The same index is asked for again once its file is there, so a miss must not be
        // remembered.
        EXPECT_EQ(Utils::GetSprite(3), nullptr); // not cached
        ASSERT_TRUE(Files::WriteAllBytes(Utils::GetImagePath(3), test::EncodePng(5, 2, test::Solid(5, 2, 9, 8, 7))));
        auto sprite = Utils::GetSprite(3);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width(), 5);
        EXPECT_EQ(sprite->height(), 2);
        ASSERT_TRUE(Files::WriteAllText(Utils::GetImagePath(4), "GIF89a not what we show"));
        EXPECT_EQ(Utils::LoadPNG(Utils::GetImagePath(4)), nullptr);
    }

    test::TempDir dir;
};

TEST_F(CrossPromoUtils, EachCatalogKeepsItsOwnFilesInTheDataFolder) {
    CheckCatalog<Vantor512::MoreAppsPage::Utils>("Vantor512_MoreApps.json", "MoreAppIcon_");
    CheckCatalog<Vantor512::SelfCrossPromo::NativeAdsUtils>("Vantor512_NativeAds.json", "NativeAds_");
    CheckCatalog<Vantor512::SelfCrossPromo::SelfCrossPromoUtils>("Vantor512_SelfCrossPromo.json", "SelfCrossPromo_");
}

TEST_F(CrossPromoUtils, PicturesAreCopiesOfTheirImage) {
    auto image = std::make_shared<Texture2D>(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    auto sprite = Vantor512::MoreAppsPage::Utils::SpriteFromTex2d(image);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite, image);
    // Repaints the source as 2x2 black; a sprite sharing its pixels would change too.
    ASSERT_TRUE(image->LoadImage(test::EncodePng(2, 2, test::Solid(2, 2, 0, 0, 0))));
    EXPECT_EQ(sprite->pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(Vantor512::MoreAppsPage::Utils::SpriteFromTex2d(nullptr), nullptr);
}

} // namespace
} // namespace tf
