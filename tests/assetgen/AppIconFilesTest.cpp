// The game's icon at each size the desktop's icon theme asks for: square, with see-through
// corners round a solid plate, and the gold star of the medallion in its upper middle.
#include <gtest/gtest.h>

#include <string>

#include "GeneratedFiles.h"

namespace {

using assetgen_test::kResources;

class AppIconFiles : public testing::TestWithParam<int> {};

TEST_P(AppIconFiles, IsASquarePlateWithTheGoldStar) {
    const int size = GetParam();
    const auto path = kResources / "app_icon" / (std::to_string(size) + ".png");
    const assetgen_test::PngHeader header = assetgen_test::readPngHeader(path);
    ASSERT_TRUE(header.valid) << path;
    EXPECT_EQ(header.width, static_cast<uint32_t>(size));
    EXPECT_EQ(header.height, static_cast<uint32_t>(size));
    EXPECT_EQ(header.colourType, 6);

    const engine::Image image = assetgen_test::decodePicture(path);
    ASSERT_FALSE(image.empty());
    const int last = size - 1;
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
        EXPECT_EQ(assetgen_test::pixelAt(image, x, y).a, 0) << x << "," << y;
    }
    EXPECT_EQ(assetgen_test::pixelAt(image, size / 2, size - size / 8).a, 255);
    // The star's middle: on the medallion's centre, a little above the icon's middle from 48
    // pixels up, where the landscape fills the lower part.
    const int starY = size >= 48 ? size * 90 / 256 : size / 2;
    const assetgen_test::Pixel star = assetgen_test::pixelAt(image, size / 2, starY);
    EXPECT_GT(star.r, star.g);
    EXPECT_GT(star.g, star.b + 40);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, AppIconFiles,
                         testing::Values(16, 24, 32, 48, 64, 128, 256, 512),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Size" + std::to_string(info.param);
                         });

}  // namespace
