// The level-up window: the new level, the barracks level it unlocks, and one notice per rise.
#include <gtest/gtest.h>

#include "base/LevelUpView.h"
#include "campaign/CampaignTestSupport.h"
#include "catalogue/Experience.h"
#include "catalogue/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"

namespace {

using base_testing::BaseTest;

// The level-up windows on the running scene's layer.
std::vector<LevelUpView*> notices(engine::Node* layer) {
    // The pointers do not own the windows and hold good just while the layer keeps them. No match
    // gives an empty list.
    std::vector<LevelUpView*> found;
    for (const auto& child : layer->getChildren()) {
        if (auto* notice = dynamic_cast<LevelUpView*>(child.get()))
            found.push_back(notice);
    }
    return found;
}

TEST_F(BaseTest, LevelWithABarracksPictureAnnouncesTheBarracksLevel) {
    auto* notice = engine::makeAutoreleased<LevelUpView>(layer, 3);
    EXPECT_EQ(notice->getZOrder(), LevelUpView::kLevelUpZOrder);
    EXPECT_EQ(notice->getCloseButton(), nullptr);
    ASSERT_NE(notice->getLevelPicture(), nullptr);
    ASSERT_NE(notice->getUnlockLabel(), nullptr);
    EXPECT_EQ(notice->getUnlockLabel()->getString(), "Now available:\nBarracks level 3");
    // The picture stands 5 points above the continue button, which sits on the lower edge.
    const engine::Sprite* picture = notice->getLevelPicture();
    EXPECT_FLOAT_EQ(notice->getContinueMenu()->getPositionY(), 0);
    // The lower edge is the centre minus half the scaled height. With a centre at 60, a height of
    // 80 and a scale of 0.5 it would be 60 - 20 = 40. It must lie above the menu, which is at 0.
    EXPECT_GT(picture->getPositionY() - picture->getContentSize().height * picture->getScale() / 2,
              0);
}

TEST_F(BaseTest, RussianNoticeAnnouncesTheBarracksLevelInRussian) {
    ResourceManager::getInstance()->setLocal(ResourceManager::RUSSIAN);
    auto* notice = engine::makeAutoreleased<LevelUpView>(layer, 2);
    // Copied as a string, so the comparison can wait until the language has been put back.
    const std::string shown = notice->getUnlockLabel()->getString();
    // The resource manager is shared, so leaving it in Russian would change the texts other tests
    // expect.
    ResourceManager::getInstance()->setLocal(ResourceManager::ENGLISH);
    EXPECT_EQ(shown, "Теперь доступно:\nКазарма уровня 2");
}

TEST_F(BaseTest, LevelWithoutABarracksPictureShowsNeitherPictureNorUnlockLabel) {
    // Level 40 has no barracks picture. The notice must still appear with its stars and the
    // continue menu, so that the player can dismiss it.
    auto* notice = engine::makeAutoreleased<LevelUpView>(layer, 40);
    EXPECT_EQ(notice->getLevelPicture(), nullptr);
    EXPECT_EQ(notice->getUnlockLabel(), nullptr);
    EXPECT_NE(notice->getStars(), nullptr);
    EXPECT_NE(notice->getContinueMenu(), nullptr);
}

TEST_F(BaseTest, TheNoticeShowsTheDiamondsTheRiseGave) {
    int given = 0;
    for (const auto& entry : GameManager::getInstance()->getExpsConfiguration()) {
        if (entry->getLevel() == 2)
            given = entry->getDiamonds();
    }
    ASSERT_GT(given, 0);
    auto* notice = engine::makeAutoreleased<LevelUpView>(layer, 3);
    ASSERT_NE(notice->getDiamondsLabel(), nullptr);
    EXPECT_EQ(notice->getDiamondsLabel()->getString(), "+" + std::to_string(given));
    // Beyond the table's end the rise gives nothing, and nothing is shown.
    EXPECT_EQ(engine::makeAutoreleased<LevelUpView>(layer, 90)->getDiamondsLabel(), nullptr);
}

// The stars over the plate keep below the status bar's gold and diamonds, and the continue
// button stays on the screen.
TEST_F(BaseTest, TheNoticeKeepsItsStarsBelowTheStatusBar) {
    auto* notice = engine::makeAutoreleased<LevelUpView>(layer, 3);
    const engine::Director& director = engine::Director::instance();
    const float top = director.getVisibleOrigin().y + director.getVisibleSize().height;
    EXPECT_LE(notice->getStars()->getWorldBoundingBox().maxY(), top - WindowView::kStatusBarRoom);
    EXPECT_GE(notice->getContinueMenu()->getChildren()[0]->getWorldBoundingBox().minY(),
              director.getVisibleOrigin().y);
}

TEST_F(BaseTest, ContinueClosesTheNotice) {
    engine::makeAutoreleased<LevelUpView>(layer, 2)->clickContinue();
    EXPECT_TRUE(notices(layer).empty());
}

TEST_F(BaseTest, TwoLevelUpsBeforeTheBaseGiveOneNoticeForTheCurrentLevel) {
    // 100 experience passes level 1, 250 more level 2.
    profile()->addExp(100);
    // Takes the player from level 2 to 3 while no base is open to show a notice, so two rises are
    // waiting when it opens.
    profile()->addExp(250);
    ASSERT_EQ(profile()->getProfile()->getLevel(), 3);
    openBase();
    // Runs a few frames so that the opened base can put up its notice, and a surplus second one
    // would be counted too.
    driver->step(3);
    const std::vector<LevelUpView*> shown = notices(base);
    // Has to hold before shown[0] is read. The single notice must name level 3, where the player
    // stands now, and not level 2, which was passed on the way.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0]->getUnlockLabel()->getString().find("level 3"), std::string::npos);
    EXPECT_TRUE(profile()->isLevelNotify());
}

}  // namespace
