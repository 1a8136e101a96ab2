// Pictures and text through the platform: decoding, system-font text, missing files.
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
using platform_test::LogCapture;
using platform_test::pixelAt;
using platform_test::TempFolder;

namespace {
// Tests that draw text need this font on the machine; a font file that cannot be found makes
// renderText return null.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Colour, width limit and alignment keep their defaults until a test sets them.
TextStyle styleOf(const std::string& font, float size) {
    TextStyle style;
    style.fontFile = font;
    style.size = size;
    return style;
}

// Rows that hold at least one visible pixel.
int inkedRows(const Image& image) {
    int rows = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Half coverage is the limit, so faint smoothed edges don't count as ink. The break
            // counts a row once, however many such pixels it has.
            if (pixelAt(image, x, y).a > 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}
}  // namespace

TEST(Media, TextInBothAlphabetsWrapsAtItsWidth) {
    HeadlessDriver driver;
    // The platform is there as soon as the driver is built; no scene has to be started to draw
    // text.
    Platform& platform = *Director::instance().getPlatform();
    TextStyle style = styleOf(kFont, 24);
    style.color = {255, 0, 0, 255};
    const auto line = platform.renderText(style, "Штаб HQ");
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->width, 60);
    EXPECT_GT(inkedRows(*line), 10);

    // With a width limit the picture is exactly that wide, even where its lines are shorter. The
    // text is too long for 120 pixels, so it must take at least two lines, measured against the
    // single line above.
    style.maxWidth = 120;
    style.align = TextStyle::Align::Center;
    const auto wrapped = platform.renderText(style, "Казармы barracks рудник mine");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->width, 120);
    EXPECT_GE(wrapped->height, 2 * line->height);

    // The colour is the style's; the coverage is in the alpha.
    bool sawRed = false;
    // One fully covered pixel is enough, and both loops stop at it. Smoothed edge pixels are
    // passed over because their alpha is below 255.
    for (int y = 0; y < line->height && !sawRed; ++y) {
        for (int x = 0; x < line->width && !sawRed; ++x) {
            const Color4B p = pixelAt(*line, x, y);
            sawRed = p.a == 255 && p.r == 255 && p.g == 0 && p.b == 0;
        }
    }
    EXPECT_TRUE(sawRed);
}

// Null is kept for failure: an empty string gives a picture without pixels that still has a
// height, so a blank line can take up room in a layout.
TEST(Media, EmptyTextIsOneEmptyLine) {
    HeadlessDriver driver;
    const auto empty = Director::instance().getPlatform()->renderText(styleOf(kFont, 20), "");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    EXPECT_GT(empty->height, 0);
}

TEST(Media, MissingFilesLogAndGiveNothing) {
    TempFolder folder;
    const std::string garbage = folder.file("garbage.png");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // decoding starts.
    std::ofstream(garbage) << "not a picture at all";
    HeadlessDriver driver;
    Platform& platform = *Director::instance().getPlatform();
    LogCapture log;
    EXPECT_EQ(platform.decodeImage(folder.file("missing.png")), nullptr);
    EXPECT_EQ(platform.decodeImage(garbage), nullptr);
    EXPECT_EQ(platform.renderText(styleOf(folder.file("missing.ttf"), 20), "text"), nullptr);
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_TRUE(log.contains("garbage.png"));
    EXPECT_TRUE(log.contains("missing.ttf"));
}

TEST(Media, ScreenshotDecodesBackToTheFramePixels) {
    TempFolder folder;
    HeadlessDriver driver;
    auto* scene = Scene::create();
    scene->addChild(LayerColor::create({200, 40, 90, 255}));
    driver.start(scene);
    const std::string path = folder.file("frame.png");
    ASSERT_TRUE(driver.screenshot(path));
    const auto decoded = Director::instance().getPlatform()->decodeImage(path);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->width, 960);
    ASSERT_EQ(decoded->height, 540);
    // The tolerance is 0 because the picture must come back unchanged from the file. The
    // comparison leaves alpha out.
    EXPECT_TRUE(platform_test::near(pixelAt(*decoded, 480, 270), {200, 40, 90, 255}, 0));
}
