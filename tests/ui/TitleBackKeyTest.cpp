// The title screen's back key asks whether to leave: yes ends the game, no closes the question.
#include "UiTestSupport.h"
#include "app/SceneFactory.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "ui/ConfirmationWindow.h"

namespace {

class TitleBackKeyTest : public ui_testing::UiTest {
protected:
    // SetUp loads this list before the test body starts, so it must name the pictures of the scene
    // that showTitle() opens.
    const char* textureList() const override { return "splash_scene_images.plist"; }

    void showTitle() {
        // SetUp installs GameHooks alone; the interface hooks go in here, before the scene is
        // made, and TearDown takes them out again.
        InterfaceHooks::install();
        engine::Director::instance().replaceScene(SceneFactory::getScene("splash"));
        driver->step();
    }

    // Returns null when the key brought up no window. Checking first means create(nullptr) is
    // called just while a window is showing, and the tests tap the buttons of what it returns.
    ConfirmationWindow* askByBackKey() {
        driver->pressBack();
        if (!ConfirmationWindow::hasWindowOnScreen())
            return nullptr;
        return ConfirmationWindow::create(nullptr);
    }
};

TEST_F(TitleBackKeyTest, YesEndsTheGame) {
    showTitle();
    ConfirmationWindow* window = askByBackKey();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(driver->findText("Leave the game?"), nullptr);
    // tapOn() runs 20 more frames, so the tap has taken effect before hasEnded() is read.
    tapOn(window->getYesMenu()->getChildAt(0));
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(TitleBackKeyTest, NoClosesTheQuestionAndTheGameGoesOn) {
    showTitle();
    ConfirmationWindow* window = askByBackKey();
    ASSERT_NE(window, nullptr);
    tapOn(window->getCloseButton());
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_EQ(driver->findText("Leave the game?"), nullptr);
    // Backspace asks again.
    driver->pressBackspace();
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());
}

}  // namespace
