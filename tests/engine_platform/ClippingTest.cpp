// Clipping and letter-boxing as they come out of the software renderer.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/app/Platforms.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
using platform_test::describe;
using platform_test::near;
using platform_test::pixelAt;

namespace {

constexpr Color4B kBackground{40, 120, 200, 255};
constexpr Color4B kCover{10, 10, 10, 255};
constexpr Color4B kYellow{255, 200, 0, 255};

// A diamond around the design area's centre, 200 points across.
const std::vector<Vec2> kDiamond = {{480, 170}, {580, 270}, {480, 370}, {380, 270}};

ClippingNode* clipOf(const std::vector<Vec2>& polygon, bool inverted, Node* content) {
    auto* stencil = DrawNode::create();
    stencil->drawPolygon(polygon, {255, 255, 255, 255});
    auto* clip = ClippingNode::create(stencil);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

Scene* sceneOver(Node* top) {
    auto* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground));
    scene->addChild(top);
    return scene;
}

// Design points to pixels of a 960 x 540 window.
Color4B at(const Image& image, float x, float y) {
    return pixelAt(image, static_cast<int>(x), static_cast<int>(540 - y));
}

}  // namespace

TEST(Clipping, InvertedClipPunchesAHoleIntoTheCover) {
    HeadlessDriver driver;
    driver.start(sceneOver(clipOf(kDiamond, true, LayerColor::create(kCover))));
    const Image image = driver.capture();
    ASSERT_EQ(image.width, 960);

    struct Case {
        Vec2 point;
        Color4B expected;
    };
    const Case cases[] = {
        {{480, 270}, kBackground},  // the centre of the hole
        {{560, 270}, kBackground},  // near its right corner, inside
        {{480, 360}, kBackground},  // near its top corner, inside
        {{600, 270}, kCover},       // just beyond the right corner
        {{400, 190}, kCover},       // outside the lower-left edge
        {{10, 10}, kCover},         // far corners
        {{950, 530}, kCover},
    };
    for (const Case& c : cases) {
        const Color4B actual = at(image, c.point.x, c.point.y);
        EXPECT_TRUE(near(actual, c.expected))
            << "at " << c.point.x << "," << c.point.y << ": " << describe(actual);
    }
}

TEST(Clipping, NormalClipShowsContentOnlyInsideTheStencil) {
    HeadlessDriver driver;
    driver.start(sceneOver(clipOf(kDiamond, false, LayerColor::create(kYellow))));
    const Image image = driver.capture();
    ASSERT_FALSE(image.empty());
    EXPECT_TRUE(near(at(image, 480, 270), kYellow));
    EXPECT_TRUE(near(at(image, 570, 270), kYellow));
    EXPECT_TRUE(near(at(image, 600, 270), kBackground));
    EXPECT_TRUE(near(at(image, 100, 100), kBackground));
}

TEST(Clipping, InvertedClipNestedInANormalOneKeepsBothMasks) {
    HeadlessDriver driver;
    // A cover with a diamond hole, itself shown only in the left half of the screen.
    Node* inner = clipOf(kDiamond, true, LayerColor::create(kCover));
    driver.start(sceneOver(clipOf({{0, 0}, {480, 0}, {480, 540}, {0, 540}}, false, inner)));
    const Image image = driver.capture();
    ASSERT_FALSE(image.empty());
    EXPECT_TRUE(near(at(image, 100, 270), kCover));       // left half, outside the hole
    EXPECT_TRUE(near(at(image, 470, 270), kBackground));  // left half, inside the hole
    EXPECT_TRUE(near(at(image, 490, 270), kBackground));  // right half, inside the hole
    EXPECT_TRUE(near(at(image, 800, 270), kBackground));  // right half, outside the hole
}

TEST(Clipping, WindowOfAnotherShapeIsLetterBoxed) {
    struct Case {
        Size window;
        Vec2 bar;     // a pixel in a black bar
        Vec2 inside;  // a pixel just inside the design area
    };
    const Case cases[] = {
        {{800, 600}, {400, 74}, {400, 76}},  // 4:3: bars of 75 pixels above and below
        {{800, 600}, {400, 525}, {400, 523}},
        {{1280, 540}, {159, 270}, {161, 270}},  // wider: bars of 160 pixels at the sides
        {{1280, 540}, {1120, 270}, {1118, 270}},
        {{960, 540}, {-1, -1}, {0, 0}},  // the design shape: no bars
    };
    for (const Case& c : cases) {
        HeadlessDriver::Options options;
        options.window = c.window;
        HeadlessDriver driver(options);
        driver.start(sceneOver(Node::create()));
        const Image image = driver.capture();
        ASSERT_EQ(image.width, static_cast<int>(c.window.width));
        ASSERT_EQ(image.height, static_cast<int>(c.window.height));
        if (c.bar.x >= 0) {
            const Color4B bar =
                pixelAt(image, static_cast<int>(c.bar.x), static_cast<int>(c.bar.y));
            EXPECT_TRUE(near(bar, {0, 0, 0, 255})) << describe(bar);
        }
        const Color4B inside =
            pixelAt(image, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y));
        EXPECT_TRUE(near(inside, kBackground)) << describe(inside);
    }
}

TEST(Clipping, WindowRendererClipsAndScreenshotsAlike) {
    std::string error;
    auto window = openWindowPlatform("clip test", {960, 540}, error);
    if (!window)
        GTEST_SKIP() << "no video driver: " << error;
    platform_test::TempFolder folder;
    const std::string path = folder.file("window.png");
    Director& director = Director::instance();
    director.setPlatform(window.get());
    director.runWithScene(sceneOver(clipOf(kDiamond, true, LayerColor::create(kCover))));
    window->requestScreenshot(path);
    director.mainLoopStep(1.0f / 60);
    director.reset();

    const auto image = window->decodeImage(path);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, static_cast<int>(window->windowPixels().width));
    const float scale = image->width / 960.0f;
    const auto pixel = [&](float x, float y) {
        return pixelAt(*image, static_cast<int>(x * scale), static_cast<int>((540 - y) * scale));
    };
    EXPECT_TRUE(near(pixel(480, 270), kBackground)) << describe(pixel(480, 270));
    EXPECT_TRUE(near(pixel(600, 270), kCover)) << describe(pixel(600, 270));
}
