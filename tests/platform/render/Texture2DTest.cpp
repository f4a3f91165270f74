/*
 * Checks the ways a texture gets its pixels: decoding PNG or JPEG bytes, or running a paint
 * function on demand. Pixels are compared as RGBA, four bytes each, exactly for PNG and within a
 * tolerance for JPEG. A load that succeeds replaces size and pixels together, while one that fails
 * must leave size, pixel count and revision as they were.
 */
#include "platform/render/Texture2D.h"
#include "platform/files/ImageBytes.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(FilesTexture2D, DecodesPngExactly) {
    // The third pixel is blue with alpha 0: its colour has to survive, so decoding may not
    // multiply colour by alpha.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0,  255, 0,
                                         1,   2, 3, 4,   5, 6,   7, 8,   9, 10, 11,  12};
    Texture2D tex;
    ASSERT_TRUE(tex.LoadImage(test::EncodePng(3, 2, rgba)));
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.height(), 2);
    EXPECT_EQ(tex.pixels(), rgba);
}

// A picture painted in code is painted once, when its pixels are first read; a short paint leaves the rest
// blank, and a picture loaded over it replaces the pending paint.
TEST(FilesTexture2D, PaintsOnTheFirstReadOfItsPixels) {
    int paints = 0;
    auto paint = [&paints] {
        ++paints;
        return std::vector<std::uint8_t>{9, 8, 7, 6};
    };
    Texture2D tex(2, 1, paint);
    EXPECT_EQ(tex.width(), 2);
    // The size is known from the constructor, so asking for it does not run the paint.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(tex.pixels(), (std::vector<std::uint8_t>{9, 8, 7, 6, 0, 0, 0, 0}));
    tex.revision();
    EXPECT_EQ(paints, 1);

    // Shares the counter with the first texture, so a count still at 1 below proves that this
    // paint never ran.
    Texture2D loaded(2, 1, paint);
    const std::vector<std::uint8_t> rgba{1, 2, 3, 4};
    ASSERT_TRUE(loaded.LoadImage(test::EncodePng(1, 1, rgba)));
    EXPECT_EQ(loaded.pixels(), rgba);
    EXPECT_EQ(paints, 1);
}

TEST(FilesTexture2D, DecodesJpegToRgba) {
    // Starts at 2 x 2 to show that the picture's own size takes over.
    Texture2D tex(2, 2);
    ASSERT_TRUE(tex.LoadImage(test::EncodeJpeg(16, 8, test::Solid(16, 8, 200, 40, 90))));
    EXPECT_EQ(tex.width(), 16);
    EXPECT_EQ(tex.height(), 8);
    ASSERT_EQ(tex.pixels().size(), 16u * 8u * 4u);
    // JPEG is lossy, hence the margin of 6; it stores no alpha, so alpha is filled with 255.
    EXPECT_NEAR(tex.pixels()[0], 200, 6);
    EXPECT_NEAR(tex.pixels()[1], 40, 6);
    EXPECT_NEAR(tex.pixels()[2], 90, 6);
    EXPECT_EQ(tex.pixels()[3], 255);
}

TEST(FilesTexture2D, RefusesWhatIsNotADecodablePictureAndStaysAsItWas) {
    const auto png = test::EncodePng(4, 4, test::Solid(4, 4, 1, 2, 3));
    // A PNG header claiming 100000 x 100000 pixels.
    std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
    // 100000 as a big-endian 32-bit number, 0x000186A0. In a PNG the width stands at byte 16 and
    // the height at byte 20, after the 8-byte signature and the header chunk's length and type.
    const std::uint8_t side[] = {0x00, 0x01, 0x86, 0xA0};
    std::copy(std::begin(side), std::end(side), huge.begin() + 16);
    std::copy(std::begin(side), std::end(side), huge.begin() + 20);
    huge.resize(200, 0);
    const std::vector<std::uint8_t> bmp{'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0};
    const std::vector<std::vector<std::uint8_t>> cases{
        {},
        {'<', 'h', 't', 'm', 'l', '>'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2), // cut short
        std::vector<std::uint8_t>(png.begin(), png.begin() + 8),              // signature only
        huge,
        test::EncodePng(Texture2D::kMaxSide + 1, 1, test::Solid(Texture2D::kMaxSide + 1, 1, 0, 0, 0)),
        bmp,
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Texture2D tex(3, 5);
        // Taken before the load, since a refused picture must not look like a change to whoever
        // watches the revision.
        const auto revision = tex.revision();
        EXPECT_FALSE(tex.LoadImage(cases[i])) << "case " << i;
        EXPECT_EQ(tex.width(), 3) << "case " << i;
        EXPECT_EQ(tex.height(), 5) << "case " << i;
        EXPECT_EQ(tex.pixels().size(), 3u * 5u * 4u) << "case " << i;
        EXPECT_EQ(tex.revision(), revision) << "case " << i;
    }
    // kMaxSide itself is still accepted; one pixel more is among the refused cases above.
    Texture2D widest;
    EXPECT_TRUE(
        widest.LoadImage(test::EncodePng(Texture2D::kMaxSide, 1, test::Solid(Texture2D::kMaxSide, 1, 0, 0, 0))));
}

} // namespace
} // namespace tf
