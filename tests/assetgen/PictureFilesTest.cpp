// The pictures of the loading and title screens exist as PNG files that fit their layouts.
#include <gtest/gtest.h>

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

}  // namespace
