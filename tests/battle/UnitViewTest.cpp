// The unit's sprite: animations from its frame list, facing, layering and the health bar.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/HealthBar.h"
#include "battle/UnitView.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace {

// Builds a small resource world in a temporary folder: one 40 by 60 texture, sprite frames
// registered under the names of a unit called tank, and a frame list on disk that gives the counts
// and the anchor point. A view created on the shared layer reads that list and fills the animation
// cache from the sprite frame cache, so all of this has to exist before the first view. The
// caches, resource folders and log sink are global, and the teardown resets them so that nothing
// reaches the next test.
class UnitViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](const std::string&) {});
        // This has to be a writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/battle_views_XXXXXX";
        folder_ = mkdtemp(pattern);
        std::filesystem::create_directories(folder_ + "/unit_animation");
        engine::Files::instance().setResourceFolders({folder_});

        engine::Image image;
        image.width = 40;
        image.height = 60;
        image.rgba.assign(40 * 60 * 4, 255);
        texture_ = engine::makeRef<engine::Texture>(std::move(image), "tank");
        // Twelve run frames are declared but the seventh is missing.
        for (const char* suffix : {"_stay", "_attack", "_die"}) {
            addFrame(std::string("tank") + suffix + "0001.png");
        }
        for (int k = 1; k <= 12; ++k) {
            if (k != 7) {
                addFrame(AnimationView::frameName("tank", "_run", k));
            }
        }
        engine::RefPtr<engine::Dictionary> list(engine::Dictionary::create());
        // The list promises 12 run frames while only 11 are registered. The animation must be
        // built from those that exist.
        list->set("run_frame_size", 12);
        list->set("stay_frame_size", 1);
        list->set("attack_frame_size", 1);
        list->set("die_frame_size", 1);
        list->set("anchor_point_x", 0.5f);
        list->set("anchor_point_y", 0.1f);
        engine::plist::writeFile(*list, folder_ + "/unit_animation/tank.plist");

        layer_ = engine::Layer::create();
        layer_->setContentSize({960, 640});
    }
    void TearDown() override {
        engine::AnimationCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAll();
        engine::Files::instance().setResourceFolders({});
        std::filesystem::remove_all(folder_);
        engine::setLogSink({});
    }

    void addFrame(const std::string& name) {
        // Every frame covers the whole texture, which is why a view's width and height come out as
        // 40 and 60.
        engine::SpriteFrameCache::instance().addSpriteFrame(
            name, engine::SpriteFrame::create(texture_.get(), engine::Rect(0, 0, 40, 60)));
    }

    std::string folder_;
    engine::RefPtr<engine::Texture> texture_;
    engine::RefPtr<engine::Layer> layer_;
};

}  // namespace

TEST_F(UnitViewTest, AMissingFrameIsLeftOutOfItsAnimation) {
    UnitView view("tank", UnitConfig::RIGHT, layer_.get(), nullptr);
    ASSERT_NE(engine::AnimationCache::instance().getAnimation("tank_run"), nullptr);
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation("tank_run")->getFrameCount(), 11u);
    EXPECT_EQ(view.getWidth(), 40);
    EXPECT_EQ(view.getHeight(), 60);
    EXPECT_FLOAT_EQ(view.getSprite()->getAnchorPoint().y, 0.1f);
}

TEST_F(UnitViewTest, LowerUnitsCoverHigherOnes) {
    UnitView high("tank", UnitConfig::RIGHT, layer_.get(), nullptr);
    UnitView low("tank", UnitConfig::RIGHT, layer_.get(), nullptr);
    low.setPosition({100, 100});
    high.setPosition({100, 200});
    EXPECT_GT(low.getSprite()->getZOrder(), high.getSprite()->getZOrder());
    // The order is the layer height minus y plus 30, here 570 for the lower unit. A unit standing
    // at y 200 gets 470 by the same rule and is drawn behind it.
    EXPECT_EQ(low.getSprite()->getZOrder(), 640 - 100 + 30);
}

TEST_F(UnitViewTest, TheSameStateKeepsItsAnimationAndANewOneReplacesIt) {
    UnitView view("tank", UnitConfig::RIGHT, layer_.get(), nullptr);
    view.update(0.1f, UnitModel::RUN, UnitConfig::RIGHT);
    engine::Action* running = view.getSprite()->getActionByTag(UnitView::RUN_TAG);
    ASSERT_NE(running, nullptr);
    view.update(0.1f, UnitModel::RUN, UnitConfig::RIGHT);
    // The pointer has to be the same one: a restarted animation would carry the same tag but jump
    // back to its first frame on every update.
    EXPECT_EQ(view.getSprite()->getActionByTag(UnitView::RUN_TAG), running);
    view.update(0.1f, UnitModel::STAY, UnitConfig::RIGHT);
    EXPECT_EQ(view.getSprite()->getActionByTag(UnitView::RUN_TAG), nullptr);
    EXPECT_NE(view.getSprite()->getActionByTag(UnitView::STAY_TAG), nullptr);
}

TEST_F(UnitViewTest, AUnitFacingLeftIsMirroredUntilItTurns) {
    UnitView view("tank", UnitConfig::LEFT, layer_.get(), nullptr);
    // Mirroring is done with a negative horizontal scale, so the sign alone tells the facing.
    EXPECT_LT(view.getSprite()->getScaleX(), 0);
    view.update(0.1f, UnitModel::STAY, UnitConfig::RIGHT);
    EXPECT_GT(view.getSprite()->getScaleX(), 0);
}

TEST_F(UnitViewTest, TheHealthBarTurnsRedBelowAQuarterAndGoesWithDeath) {
    UnitView view("tank", UnitConfig::RIGHT, layer_.get(), nullptr);
    view.drawHealth(26, 100);
    ASSERT_NE(view.getHealthBar(), nullptr);
    EXPECT_FALSE(view.getHealthBar()->isRed());
    // Exactly a quarter already counts as red: 26 of 100 is not red and 25 of 100 is.
    view.drawHealth(25, 100);
    EXPECT_TRUE(view.getHealthBar()->isRed());
    // Entering the DIE state removes the bar and starts the death animation in the same update.
    view.update(0.1f, UnitModel::DIE, UnitConfig::RIGHT);
    EXPECT_EQ(view.getHealthBar(), nullptr);
    EXPECT_NE(view.getSprite()->getActionByTag(UnitView::DIE_TAG), nullptr);
}
