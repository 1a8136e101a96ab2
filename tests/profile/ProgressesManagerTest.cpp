// The keeper of the base screen's progress bars.
#include <gtest/gtest.h>

#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Node.h"
#include "profile/ProgressesManager.h"

namespace {

// A bar that says when it goes.
class FakeBar : public engine::Node, public ITrackedBar {
public:
    FakeBar(int buildType, bool& destroyed) : buildType_(buildType), destroyed_(destroyed) {}
    // The flag lives outside the bar, so a test can ask whether the bar has gone without touching
    // its memory.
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
        // The local reference ends with this function, which leaves the manager as the only owner.
        // The pointer returned is valid only until the manager lets the bar go.
        auto bar = engine::makeRef<FakeBar>(buildType, destroyed);
        ProgressesManager::getInstance()->registerProgressBar(bar.get());
        return bar.get();
    }
};

TEST_F(ProgressesManagerTest, KeepsEachBarUntilItEnds) {
    bool mineGone = false, shopGone = false;
    FakeBar* mine = registerBar(MapBuildConfig::MINE, mineGone);
    registerBar(MapBuildConfig::SHOP, shopGone);
    auto* manager = ProgressesManager::getInstance();

    // Neither bar has ended yet, so this update must drop nothing.
    manager->update();
    EXPECT_FALSE(mineGone);
    // Setting the flag changes nothing by itself; the manager asks isEnd() on its next update and
    // releases the bar then. After that the mine pointer must not be used, so the checks read only
    // the flag.
    mine->ended = true;
    manager->update();
    EXPECT_TRUE(mineGone);
    EXPECT_FALSE(shopGone);
    EXPECT_EQ(manager->size(), 1u);
    EXPECT_EQ(manager->getProgressBarByBuildType(MapBuildConfig::MINE), nullptr);

    // True means there was a manager to delete, and deleting it releases the bars it still held.
    // The second call finds none and answers false.
    EXPECT_TRUE(ProgressesManager::DeleteInstance());
    EXPECT_TRUE(shopGone);
    EXPECT_FALSE(ProgressesManager::DeleteInstance());
}

TEST_F(ProgressesManagerTest, FindsTheFirstBarOfAKindAndUpdatesEveryBarsTime) {
    bool gone[3] = {};
    FakeBar* first = registerBar(MapBuildConfig::BARRACKS, gone[0]);
    FakeBar* second = registerBar(MapBuildConfig::BARRACKS, gone[1]);
    FakeBar* lab = registerBar(MapBuildConfig::LAB, gone[2]);
    auto* manager = ProgressesManager::getInstance();

    // Two bars share this kind, and the one registered first is the answer.
    EXPECT_EQ(manager->getProgressBarByBuildType(MapBuildConfig::BARRACKS), first);
    EXPECT_EQ(manager->getProgressBarByBuildType(MapBuildConfig::LAB), lab);
    EXPECT_EQ(manager->getProgressBarByBuildType(MapBuildConfig::RALLY), nullptr);
    manager->updateAll();
    // One call reaches three bars once each: 1 + 1 + 1 = 3. A bar that was skipped would leave the
    // sum at 2.
    EXPECT_EQ(first->timeUpdates + second->timeUpdates + lab->timeUpdates, 3);
}

}  // namespace
