/*
 * Checks how a label in a system font finds its font file and when it has its text drawn. The
 * drawing is done by the platform set on the Director, and TestPlatform records one style for each
 * drawing, so the length of textStyles tells how often the text was drawn. Without a platform the
 * label still keeps its string but has no size and draws nothing.
 */
#include "SceneTestSupport.h"
#include "engine/scene/SystemLabel.h"

using namespace engine;
using scene_test::SceneTest;
using scene_test::TestPlatform;

namespace {

class SystemLabelTest : public SceneTest {};

TEST_F(SystemLabelTest, FontNamesMapToAnInstalledFont) {
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    struct Case {
        std::string name;
        std::string file;
    };
    // A plain name and a path to an absent file both fall back to the default font. The last case
    // depends on the machine: the path must come back unchanged where that file is installed, and
    // as the default elsewhere.
    for (const Case& c : {Case{"Helvetica", SystemLabel::kDefaultFontFile},
                          Case{"Thonburi", SystemLabel::kDefaultFontFile},
                          Case{"Comic", SystemLabel::kDefaultFontFile},
                          Case{"fonts/none.ttf", SystemLabel::kDefaultFontFile},
                          Case{bold, Files::exists(bold) ? bold : SystemLabel::kDefaultFontFile}}) {
        EXPECT_EQ(SystemLabel::fontFileFor(c.name), c.file) << c.name;
    }
}

TEST_F(SystemLabelTest, WithoutAPlatformItKeepsItsTextAndLogsOnce) {
    RefPtr<SystemLabel> label = SystemLabel::create("Загрузка", "Helvetica", 24);
    label->setString("Loading");
    EXPECT_EQ(label->getString(), "Loading");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(drawTree(*label).stats().drawCalls, 0);
    // The text was set twice, at creation and by setString, yet one line is allowed for both.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(SystemLabelTest, TextIsDrawnAgainOnlyWhenItsShapeChanges) {
    TestPlatform platform;
    // Must come before the label is created, because creation already draws the text: one style is
    // recorded straight after it.
    Director::instance().setPlatform(&platform);
    RefPtr<SystemLabel> label = SystemLabel::create("Shop", "Thonburi", 24, 0, TextAlign::Center);
    ASSERT_EQ(platform.textStyles.size(), 1u);
    EXPECT_EQ(platform.textStyles[0].fontFile, SystemLabel::kDefaultFontFile);
    EXPECT_EQ(platform.textStyles[0].size, 24);
    EXPECT_EQ(platform.textStyles[0].align, TextStyle::Align::Center);
    EXPECT_EQ(label->getContentSize(), Size(32, 24));
    EXPECT_EQ(drawTree(*label).stats().drawCalls, 1);

    label->setColor({255, 0, 0});
    // Neither a new colour nor the same string again may cost a drawing, so the count stays at 1.
    label->setString("Shop");
    EXPECT_EQ(platform.textStyles.size(), 1u);

    label->setString("Store!");
    label->setFontSize(30);
    label->setMaxLineWidth(100);
    // Each setter draws at once instead of waiting for the next frame: 1 + 3 = 4, and the last
    // style carries the new width.
    ASSERT_EQ(platform.textStyles.size(), 4u);
    EXPECT_EQ(platform.textStyles[3].maxWidth, 100);
    // The test platform's sizes fit 8 points a character by the font size: 4 characters gave 32 x
    // 24, and 6 now give 48 x 30.
    EXPECT_EQ(label->getContentSize(), Size(48, 30));
    EXPECT_TRUE(logs.empty());
}

}  // namespace
