// Fitting a label into a button: it keeps its scale when there is room and shrinks whole when not.
#include "UiTestSupport.h"
#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "ui/LabelFit.h"

namespace {

using ui_testing::UiTest;

// The helper adds each label to the running layer, so the scene owns it and the tests can use the
// bare pointer. The font is the game's current one, so widths are measured rather than assumed.
class LabelFitTest : public UiTest {
protected:
    engine::Label* label(const std::string& text) {
        engine::Label* shown =
            engine::Label::create(text, GameManager::getInstance()->getCurrentFont());
        layer->addChild(shown);
        return shown;
    }
};

TEST_F(LabelFitTest, AShortTextKeepsTheAskedScale) {
    engine::Label* shown = label("Go");
    fitLabelScale(*shown, 0.8f, 1000);
    EXPECT_FLOAT_EQ(shown->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(shown->getScaleY(), 0.8f);
}

TEST_F(LabelFitTest, ALongTextShrinksWholeToTheRoom) {
    engine::Label* shown = label("Продолжить");
    const float width = shown->getContentSize().width;
    ASSERT_GT(width, 0);
    // Half the width needs a scale of 0.5, which is below the asked 0.8, so the fit has to shrink
    // the label.
    const float room = width * 0.5f;
    fitLabelScale(*shown, 0.8f, room);
    EXPECT_FLOAT_EQ(shown->getScaleX(), shown->getScaleY());
    EXPECT_NEAR(width * shown->getScaleX(), room, 0.01f);
}

TEST_F(LabelFitTest, AnEmptyTextKeepsTheAskedScale) {
    engine::Label* shown = label("");
    // With no text to measure, the asked 0.6 must come back unchanged, not a ratio of room to
    // width.
    fitLabelScale(*shown, 0.6f, 10);
    EXPECT_FLOAT_EQ(shown->getScaleX(), 0.6f);
}

}  // namespace
