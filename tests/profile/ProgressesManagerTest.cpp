// The keeper of the base screen's progress bars.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "profile/BuildType.h"
#include "profile/ProgressesManager.h"

namespace {

// A bar that says when it goes.
class FakeBar : public engine::Node, public ITrackedBar {
public:
    FakeBar(int buildType, bool& destroyed) : buildType_(buildType), destroyed_(destroyed) {}
    ~FakeBar() override { destroyed_ = true; }
    bool isEnd() const override { return ended; }
    void updateTime() override { ++timeUpdates; }
    int getBuildType() const override { return buildType_; }

    bool ended = false;
    int timeUpdates = 0;

private:
    int buildType_;
    bool& destroyed_;
};

class ProgressesManagerTest : public ::testing::Test {
protected:
    void TearDown() override { ProgressesManager::DeleteInstance(); }

    // A bar held only by the manager.
    FakeBar* registerBar(int buildType, bool& destroyed) {
        auto bar = engine::makeRef<FakeBar>(buildType, destroyed);
        ProgressesManager::getInstance()->registerProgressBar(bar.get());
        return bar.get();
    }
};

TEST_F(ProgressesManagerTest, KeepsEachBarUntilItEnds) {
    bool mineGone = false, shopGone = false;
    FakeBar* mine = registerBar(BuildType::MINE, mineGone);
    registerBar(BuildType::SHOP, shopGone);
    auto* manager = ProgressesManager::getInstance();

    manager->update();
    EXPECT_FALSE(mineGone);
    mine->ended = true;
    manager->update();
    EXPECT_TRUE(mineGone);
    EXPECT_FALSE(shopGone);
    EXPECT_EQ(manager->size(), 1u);
    EXPECT_EQ(manager->getProgressBarByBuildType(BuildType::MINE), nullptr);

    EXPECT_TRUE(ProgressesManager::DeleteInstance());
    EXPECT_TRUE(shopGone);
    EXPECT_FALSE(ProgressesManager::DeleteInstance());
}

TEST_F(ProgressesManagerTest, FindsTheFirstBarOfAKindAndUpdatesEveryBarsTime) {
    bool gone[3] = {};
    FakeBar* first = registerBar(BuildType::BARRACKS, gone[0]);
    FakeBar* second = registerBar(BuildType::BARRACKS, gone[1]);
    FakeBar* lab = registerBar(BuildType::LAB, gone[2]);
    auto* manager = ProgressesManager::getInstance();

    EXPECT_EQ(manager->getProgressBarByBuildType(BuildType::BARRACKS), first);
    EXPECT_EQ(manager->getProgressBarByBuildType(BuildType::LAB), lab);
    EXPECT_EQ(manager->getProgressBarByBuildType(BuildType::RALLY), nullptr);
    manager->updateAll();
    EXPECT_EQ(first->timeUpdates + second->timeUpdates + lab->timeUpdates, 3);
}

}  // namespace
