// The More Games page's built-in icons: rounded corners, the app's colour behind, and a picture of its own.
#include "content/AppIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf::test {
namespace {

using content::AppPicture;

std::vector<std::uint8_t> Pixel(const Texture2D& t, int x, int y) {
    const auto& p = t.pixels();
    const size_t i = static_cast<size_t>((y * t.width() + x) * 4);
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

TEST(AppIcons, EachPictureIsDrawnOverTheAppsColourInsideRoundedCorners) {
    const Color blue{0.2f, 0.55f, 0.85f, 1.f};
    std::vector<std::vector<std::uint8_t>> pictures;
    for (AppPicture picture : {AppPicture::Tractor, AppPicture::Truck, AppPicture::Harvester, AppPicture::Bus}) {
        SCOPED_TRACE(static_cast<int>(picture));
        const auto icon = content::MakeAppIcon(blue, picture);
        ASSERT_EQ(icon->width(), 64);
        EXPECT_EQ(Pixel(*icon, 0, 0)[3], 0) << "corner cut off";
        EXPECT_EQ(Pixel(*icon, 63, 63)[3], 0);
        const auto edge = Pixel(*icon, 32, 2);
        EXPECT_EQ(edge[3], 255);
        EXPECT_GT(edge[2], edge[0]) << "the app's colour at the top edge";
        int white = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const auto p = Pixel(*icon, x, y);
                white += p[0] > 230 && p[1] > 230 && p[2] > 220;
            }
        EXPECT_GT(white, 64 * 64 / 8) << "a picture, not a plain tile";
        pictures.push_back(icon->pixels());
    }
    // Compared pairwise, not sorted: g++ 12 at -O3 misreads the bounds of ordering byte vectors.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_TRUE(pictures[i] != pictures[j]) << "pictures " << i << " and " << j << " are the same";
}

} // namespace
} // namespace tf::test
