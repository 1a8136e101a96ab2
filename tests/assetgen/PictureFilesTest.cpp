// The pictures of the loading and title screens exist as PNG files that fit their layouts.
#include <gtest/gtest.h>

#include <utility>

#include "GeneratedFiles.h"

namespace {

using assetgen_test::kResources;
using assetgen_test::PngHeader;
using assetgen_test::readPngHeader;

constexpr double kDesignWidth = 960;
constexpr double kDesignHeight = 540;

PngHeader picture(const char* path) {
    const PngHeader header = readPngHeader(kResources / path);
    EXPECT_TRUE(header.valid) << path;
    return header;
}

TEST(PictureFiles, BackgroundsCoverTheDesignArea) {
    for (const char* path : {"load/bg.png", "splash/background.png"}) {
        const PngHeader header = picture(path);
        EXPECT_EQ(header.width, kDesignWidth) << path;
        EXPECT_EQ(header.height, kDesignHeight) << path;
    }
}

// The title screen puts the logo's centre at half the height plus the logo's height / 1.5 and
// the button's top edge at half the height (y up).
TEST(PictureFiles, TitleLogoAndPlayButtonStayOnScreenAndApart) {
    const PngHeader logo = picture("splash/logo.png");
    const PngHeader button = picture("splash/play_btn.png");
    // Both are shaped, so they need an alpha channel.
    EXPECT_EQ(logo.colourType, 6);
    EXPECT_EQ(button.colourType, 6);
    const double logoCentre = kDesignHeight / 2 + logo.height / 1.5;
    EXPECT_LE(logoCentre + logo.height / 2.0, kDesignHeight);
    EXPECT_GE(logoCentre - logo.height / 2.0, kDesignHeight / 2);
    EXPECT_LE(logo.width, kDesignWidth);
    EXPECT_GE(kDesignHeight / 2 - button.height, 0);
    EXPECT_LE(button.width, kDesignWidth);
}

// Shaped pictures are see-through at their corners and solid in their middle; the play button
// is warm (orange or gold) so that it reads as the action.
TEST(PictureFiles, ShapedPicturesHaveClearCornersAndASolidMiddle) {
    for (const char* path : {"splash/logo.png", "splash/play_btn.png", "icons/coin.png"}) {
        SCOPED_TRACE(path);
        const engine::Image image = assetgen_test::decodePicture(kResources / path);
        ASSERT_FALSE(image.empty());
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{image.width - 1, 0}, std::pair{0, image.height - 1},
              std::pair{image.width - 1, image.height - 1}}) {
            EXPECT_EQ(assetgen_test::pixelAt(image, x, y).a, 0) << x << "," << y;
        }
        EXPECT_EQ(assetgen_test::pixelAt(image, image.width / 2, image.height / 2).a, 255);
    }
    const engine::Image button = assetgen_test::decodePicture(kResources / "splash/play_btn.png");
    const assetgen_test::Pixel middle =
        assetgen_test::pixelAt(button, button.width / 2, button.height / 2);
    EXPECT_GT(middle.r, middle.g);
    EXPECT_GT(middle.g, middle.b);
}

}  // namespace
