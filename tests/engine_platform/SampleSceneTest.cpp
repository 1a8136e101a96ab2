// The sample scene the game shows until it has a title screen: what it shows and its menu.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/app/SampleScene.h"
#include "engine/scene/Director.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
using platform_test::near;
using platform_test::pixelAt;

namespace {

// The row of pixels the marching sprite crosses.
std::vector<Color4B> marchRow(const Image& image) {
    std::vector<Color4B> row;
    for (int x = 380; x < 580; ++x)
        row.push_back(pixelAt(image, x, 540 - 250));
    return row;
}

}  // namespace

TEST(SampleScene, ShowsBothAlphabetsAMenuAndASpotlight) {
    SampleAppDelegate delegate;
    HeadlessDriver driver;
    driver.start(delegate);
    for (const char* text : {"Engine sample", "Образец движка: спрайты, надписи, маска",
                             "Halt / Стой", "Quit / Выход"}) {
        EXPECT_NE(driver.findText(text), nullptr) << text;
    }
    const Image image = driver.capture();
    ASSERT_FALSE(image.empty());
    // Inside the star the background shows as it is; outside it is covered and darker.
    EXPECT_TRUE(near(pixelAt(image, 480, 540 - 330), {46, 84, 62, 255}));
    EXPECT_TRUE(near(pixelAt(image, 100, 540 - 400), {15, 28, 21, 255}, 4));
}

TEST(SampleScene, HaltStopsTheMarchAndQuitEndsTheApplication) {
    SampleAppDelegate delegate;
    HeadlessDriver driver;
    driver.start(delegate);
    const auto before = marchRow(driver.capture());
    driver.step(30);
    EXPECT_NE(marchRow(driver.capture()), before);

    driver.tap({350, 115});  // Halt
    const auto halted = marchRow(driver.capture());
    driver.step(30);
    EXPECT_EQ(marchRow(driver.capture()), halted);

    EXPECT_FALSE(Director::instance().hasEnded());
    driver.tap({610, 115});  // Quit
    EXPECT_TRUE(Director::instance().hasEnded());
}
