// The battlefield view: panning and zooming within the screen, the pause menu, the army bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/ILevelArmyMenuListener.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelView.h"
#include "battle/UnitController.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/app/Platforms.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"

namespace {

// Counts the pauses and resumes the view reports. No battle stands behind it, so the view's own
// state can be tested alone.
class CountingListener : public ILevelArmyMenuListener {
public:
    void begin() override {}
    void exit() override {}
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

class LevelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](const std::string&) {});
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/battle_view_XXXXXX";
        folder_ = mkdtemp(pattern);
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        platform_ = engine::makeHeadlessPlatform();
        // The director keeps a plain pointer while the fixture owns the platform, so TearDown
        // clears it before the fixture's members are destroyed.
        engine::Director::instance().setPlatform(platform_.get());
        engine::Scene* scene = engine::Scene::create();
        layer_ = engine::Layer::create();
        scene->addChild(layer_);
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().mainLoopStep(1.0f / 60);
        // The map of 1440 by 720 is larger than the screen of 960 by 540, which leaves 480 points
        // of play across and 180 up and down.
        view_ = LevelView::create(layer_, nullptr, {1440, 720});
        view_->setArmyMenuListener(&listener_);
    }
    void TearDown() override {
        // The energy gauge follows the profile; it goes with the screen.
        ProfileManager::getInstance()->setChangeBattleEnergyCallback({});
        ProfileManager::DeleteInstance();
        engine::Director::instance().reset();
        // Objects waiting in the release pool are freed while the platform is still set and before
        // the managers are deleted, so their destructors still find both.
        engine::ReleasePool::current().drain();
        engine::Director::instance().setPlatform(nullptr);
        GameManager::DeleteInstance();
        ResourceManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
        engine::setLogSink({});
        std::filesystem::remove_all(folder_);
    }

    std::string folder_;
    std::unique_ptr<engine::Platform> platform_;
    engine::Layer* layer_ = nullptr;
    LevelView* view_ = nullptr;
    CountingListener listener_;
};

}  // namespace

TEST_F(LevelViewTest, TheMapAlwaysCoversTheScreenWhilePanned) {
    const engine::Vec2 start = view_->getPosition();
    // The left edge is 240 points left of the screen's: a drag of 300 to the right would uncover
    // it, so only the vertical part of the drag is applied.
    view_->panBy({300, 50});
    // The two axes are limited separately: a refused horizontal move must not cancel the vertical
    // one.
    EXPECT_FLOAT_EQ(view_->getPosition().x, start.x);
    EXPECT_FLOAT_EQ(view_->getPosition().y, start.y + 50);
    // The map also overhangs the screen by 240 points on the right, so 100 to the left is allowed
    // and 140 remain.
    view_->panBy({-100, 0});
    EXPECT_FLOAT_EQ(view_->getPosition().x, start.x - 100);
}

TEST_F(LevelViewTest, ZoomStopsAtThreeAndAtTheScaleThatStillCoversTheScreen) {
    view_->calculateZoom();
    EXPECT_LT(view_->getMinScale(), 1.0f);
    // The height decides the smallest scale: 540 / 720 is 0.75, while the width would allow 960 /
    // 1440, about 0.67. The larger of the two is needed to cover the screen both ways.
    EXPECT_GE(720 * view_->getMinScale(), 540);
    // Starting just below the limit, one zoom step must stop at 3 exactly instead of passing it;
    // the second step then has no effect.
    view_->setScale(2.98f);
    view_->zoom(true, {480, 270});
    EXPECT_FLOAT_EQ(view_->getScale(), 3.0f);
    view_->zoom(true, {480, 270});
    EXPECT_FLOAT_EQ(view_->getScale(), 3.0f);
}

TEST_F(LevelViewTest, PauseShowsOneMenuAndTheBlockedBackKeyDoesNothing) {
    view_->pauseClick();
    view_->pauseClick();
    EXPECT_TRUE(view_->isPauseMenuShown());
    // Every click is reported to the listener, even when the menu is already open; only the menu
    // is kept single.
    EXPECT_EQ(listener_.pauses, 2);
    view_->resume();
    EXPECT_FALSE(view_->isPauseMenuShown());
    EXPECT_EQ(listener_.resumes, 1);

    // The menu is closed at this point, so a back key that got through would open it.
    view_->setBackKeyBlocked(true);
    view_->onKeyReleased(engine::kKeyBack);
    EXPECT_FALSE(view_->isPauseMenuShown());
    view_->setBackKeyBlocked(false);
    // Backspace acts like the back key, and the same handler opens the menu again once the block
    // is lifted.
    view_->onKeyReleased(engine::kKeyBackspace);
    EXPECT_TRUE(view_->isPauseMenuShown());
}

// Searches the tree depth first and returns the first label whose text matches exactly, or null.
// The node passed in is not examined itself, only what lies below it.
const engine::Label* findLabel(const engine::Node& node, const std::string& text) {
    for (std::size_t i = 0; i < node.getChildrenCount(); ++i) {
        const engine::Node* child = node.getChildAt(i);
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && label->getString() == text)
            return label;
        if (const engine::Label* found = findLabel(*child, text))
            return found;
    }
    return nullptr;
}

class PauseLabelTest : public LevelViewTest,
                       public ::testing::WithParamInterface<ResourceManager::LENGUAGE> {};

TEST_P(PauseLabelTest, TheContinueLabelKeepsItsProportions) {
    // The language is chosen before the menu is built, so the label and the text searched for come
    // from the same language.
    ResourceManager::getInstance()->setLocal(GetParam());
    view_->pauseClick();
    const std::string text = ResourceManager::getInstance()->getString("continue");
    const engine::Label* label = findLabel(*layer_, text);
    ASSERT_NE(label, nullptr);
    // Equal scales on both axes mean that a long text may be shrunk as a whole but not squeezed in
    // one direction.
    EXPECT_FLOAT_EQ(label->getScaleX(), label->getScaleY());
}

INSTANTIATE_TEST_SUITE_P(Languages, PauseLabelTest,
                         ::testing::Values(ResourceManager::RUSSIAN, ResourceManager::ENGLISH),
                         [](const auto& info) {
                             return info.param == ResourceManager::RUSSIAN ? "Russian" : "English";
                         });

TEST_F(LevelViewTest, ThePlayersBarFillsWithLossesAndTheEnemysEmpties) {
    LevelArmyProgressView* user = view_->getUserProgressView();
    LevelArmyProgressView* enemy = view_->getEnemyProgressView();
    user->setMax(200);
    enemy->setMax(200);
    // At full health the player's bar is empty and the enemy's is full, as they run in opposite
    // directions.
    EXPECT_FLOAT_EQ(user->getPercentage(), 0);
    EXPECT_FLOAT_EQ(enemy->getPercentage(), 100);
    // Both lose 50 of 200, a quarter: the player's bar rises from 0 to 25 and the enemy's falls
    // from 100 to 75.
    user->update(-50);
    enemy->update(-50);
    EXPECT_FLOAT_EQ(user->getPercentage(), 25);
    EXPECT_FLOAT_EQ(enemy->getPercentage(), 75);
}

TEST_F(LevelViewTest, TheEnergyGaugeFollowsTheProfile) {
    ProfileManager::getInstance()->setEnergy(100);
    // Only the profile is changed here; the gauge learns of it through the callback that TearDown
    // clears. 100 less 40 leaves 60 percent.
    ProfileManager::getInstance()->addEnergy(-40);
    EXPECT_FLOAT_EQ(view_->getEnergyView()->getPercentage(), 60);
}

// Without the textures loaded every button of the windows lacks its picture.
TEST_F(LevelViewTest, ButtonsWithoutTheirPicturesCanStillBePressedAndDoNotCoverEachOther) {
    const std::vector<std::unique_ptr<UnitController>> none;
    auto* window = engine::makeAutoreleased<LevelArmyMenuView>(none, none, 3, 3, 3, 3);
    // The window is autoreleased, so adding it to the layer is what keeps it alive beyond the next
    // drain of the pool.
    layer_->addChild(window);
    view_->createPauseMenu();
    for (engine::Node* parent : {static_cast<engine::Node*>(window), view_->getParent()}) {
        // The window's menu, and the pause menu: the last one put on the screen.
        engine::Menu* menu = nullptr;
        for (const auto& child : parent->getChildren()) {
            if (auto* found = dynamic_cast<engine::Menu*>(child.get())) {
                menu = found;
            }
        }
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getChildren().size(), 2u);
        auto* upper = static_cast<engine::MenuItem*>(menu->getChildren()[0].get());
        auto* lower = static_cast<engine::MenuItem*>(menu->getChildren()[1].get());
        for (engine::MenuItem* item : {upper, lower}) {
            const engine::Size size = item->getContentSize();
            // A button without a picture could end up with no height and so no area to press,
            // which would also make the overlap check below meaningless.
            ASSERT_GT(size.height, 0);
            engine::RefPtr<engine::Touch> touch = engine::makeRef<engine::Touch>(
                1, item->convertToWorldSpace({size.width / 2, size.height / 2}));
            // The touch goes to the middle of the button in world coordinates. The menu must pick
            // that very item, which fails if the other button lies over it.
            ASSERT_TRUE(menu->onTouchBegan(touch.get()));
            EXPECT_EQ(menu->getSelectedItem(), item);
            // Cancelling ends the touch without activating the button and leaves the menu ready
            // for the next one.
            menu->onTouchCancelled(touch.get());
        }
        EXPECT_FALSE(upper->getBoundingBox().intersects(lower->getBoundingBox()));
    }
}
