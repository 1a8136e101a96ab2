// A player buys a power for gold and finds it in the warehouse, buys diamonds through the
// sandbox store (credited once, also when the store answers twice; a pack the store does not sell
// is refused), and improves the marines in the laboratory, whose soldier keeps its grid place.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/MainMenuScene.h"
#include "campaign/LevelsMapScene.h"
#include "engine/native/DesktopServices.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileStorage.h"
#include "scenario/BaseScenarioSupport.h"
#include "ui/ConfirmationWindow.h"

namespace {

using scenario::BaseScenarioTest;

// Design points of the base once the strip is dragged to its end (960 x 540, origin lower
// left), and of the shop's and the laboratory's windows.
constexpr engine::Vec2 kShop{400, 80};
constexpr engine::Vec2 kLab{690, 80};
constexpr engine::Vec2 kFirstShopTile{187, 301};
constexpr engine::Vec2 kSecondShopTile{374, 301};
constexpr engine::Vec2 kHandfulTile{748, 301};
constexpr engine::Vec2 kWareHouseTab{398, 34};
constexpr engine::Vec2 kShopClose{846, 463};
constexpr engine::Vec2 kStatusShopButton{925, 505};
constexpr engine::Vec2 kFirstLabTile{214, 217};
constexpr engine::Vec2 kToBattle{880, 40};
constexpr engine::Vec2 kLabClose{838, 441};

// A store that answers every purchase twice with success, from its own thread.
class EchoingStore : public engine::NativeService {
public:
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        if (method != engine::store::kPurchase)
            return std::string();
        const std::string product = arguments.at(0);
        std::thread([this, product] {
            for (int i = 0; i < 2; ++i)
                report(std::string(engine::store::kPurchaseResult), {product, "true"});
        }).join();
        return std::string();
    }
};

class ShopAndLabTest : public BaseScenarioTest {
protected:
    // Title, then the base with its strip dragged to the shop and the laboratory.
    void playToBase() {
        launchToTitle();
        tap({480, 215});
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(30);
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
        driver->drag({800, 150}, {200, 150}, 20);
        driver->step(30);
    }
    // The desktop services with a store that answers at once, before the game starts.
    void useInstantSandboxStore() {
        const std::string settings = folder.file("desktop_services.plist");
        std::ofstream(settings)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>store</key><dict><key>products</key><array><dict><key>id</key>"
               "<string>diamonds_pack_1</string><key>price</key><string>$0.99</string></dict>"
               "</array><key>purchase_delay</key><real>0</real></dict></dict></plist>";
        ASSERT_TRUE(engine::registerDesktopServices(engine::NativeBridge::instance(), settings));
    }
    // Frames until the diamonds reach `count`, at most five seconds of them.
    bool framesUntilDiamonds(int count) {
        for (int frame = 0; frame < 300; ++frame) {
            if (ProfileManager::getInstance()->getDiamonds() >= count)
                return true;
            driver->step(1);
        }
        return false;
    }
    static int diamonds() { return ProfileManager::getInstance()->getDiamonds(); }
};

TEST_F(ShopAndLabTest, APowerBoughtForGoldWaitsInTheWarehouse) {
    playToBase();
    tap(kShop);
    tapContent();
    ASSERT_NE(driver->findText("Shop"), nullptr);
    tap(kFirstShopTile);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 150);
    // The shop switched to the warehouse, which lists the power with its count.
    EXPECT_NE(driver->findText("Warehouse"), nullptr);
    EXPECT_NE(driver->findText("Reinforcements 1"), nullptr);
    tap(kShopClose);
    EXPECT_EQ(driver->findText("Warehouse"), nullptr);
}

TEST_F(ShopAndLabTest, DiamondsFromTheSandboxStoreAreGrantedOnce) {
    useInstantSandboxStore();
    playToBase();
    const int before = diamonds();
    tap(kStatusShopButton);
    ASSERT_NE(driver->findText("Shop"), nullptr);
    // The purchase-only window starts with the diamond packs.
    tap(kFirstShopTile);
    ASSERT_TRUE(framesUntilDiamonds(before + 60));
    driver->step(60);
    EXPECT_EQ(diamonds(), before + 60);
    EXPECT_NE(driver->findText(std::to_string(before + 60)), nullptr);

    // The sandbox store does not sell the second pack: it answers with a failure.
    tap(kSecondShopTile);
    bool refused = false;
    for (int frame = 0; frame < 300 && !refused; ++frame) {
        refused = driver->findText("The purchase did not go through.") != nullptr;
        driver->step(1);
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(diamonds(), before + 60);
}

TEST_F(ShopAndLabTest, AStoreThatAnswersTwiceGrantsTheDiamondsOnce) {
    useInstantSandboxStore();
    engine::NativeBridge::instance().registerService(std::string(engine::store::kService),
                                                     std::make_unique<EchoingStore>());
    playToBase();
    const int before = diamonds();
    tap(kShop);
    tapContent();
    tap(kHandfulTile);
    driver->step(10);
    EXPECT_EQ(diamonds(), before + 60);
    // Both answers have been handled by now: still one pack's worth, also in the save file.
    tap(kShopClose);
    tap(kToBattle);
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(5);
    EXPECT_EQ(diamonds(), before + 60);
}

TEST_F(ShopAndLabTest, AnImprovedMarineKeepsItsPlaceOnTheRallyGrid) {
    // A player with the laboratory at level 2, 500 gold, a marine on the rally grid and the
    // tutorials behind him.
    std::ofstream(ProfileStorage::savePath())
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>user</key><dict><key>level</key><string>4</string><key>coins</key>"
           "<string>500</string><key>diamonds</key><string>10</string><key>level_notified</key>"
           "<string>2</string><key>barrack_id</key><string>2</string><key>shop_id</key>"
           "<string>1</string><key>lab_id</key><string>2</string><key>mine_id</key>"
           "<string>1</string><key>rally_id</key><string>1</string></dict>"
           "<key>units</key><array><dict><key>id</key><string>1</string><key>post_id</key>"
           "<string>0</string></dict></array>"
           "<key>grid</key><array><dict><key>unit_id</key><string>1</string>"
           "<key>post_unit_id</key><string>0</string><key>x</key><string>1</string>"
           "<key>y</key><string>2</string></dict></array>"
           "<key>units_can_by</key><array><dict><key>unit_id</key><string>1</string>"
           "<key>name_id</key><string>marine</string></dict></array>"
           "<key>opened_levels_group</key><array><dict><key>id</key><string>1</string></dict>"
           "</array><key>tutorials</key><array>"
           "<dict><key>tutorial_id</key><string>1</string></dict><dict><key>tutorial_id</"
           "key><string>2</string></dict><dict><key>tutorial_id</key><string>3</string></"
           "dict><dict><key>tutorial_id</key><string>4</string></dict><dict><key>tutorial_id</"
           "key><string>5</string></dict><dict><key>tutorial_id</key><string>6</string></"
           "dict><dict><key>tutorial_id</key><string>7</string></dict>"
           "</array></dict></plist>";
    playToBase();
    tap(kLab);
    tapContent();
    ASSERT_NE(driver->findText("Health: 100 \u2192 135"), nullptr);
    tap(kFirstLabTile);
    // Asked first; the answer buys it.
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    tap(centre(*ConfirmationWindow::create(nullptr)->getYesMenu()->getChildAt(0)));
    EXPECT_NE(driver->findText("Succesful"), nullptr);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 100);

    // Off to the campaign map and back: the base reads the save file again.
    tap(kLabClose);
    tap(kToBattle);
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(5);
    ASSERT_NE(dynamic_cast<LevelsMapScene*>(runningLayer()), nullptr);
    const auto& grid = ProfileManager::getInstance()->getGrid();
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0]->unitId, 11);
    EXPECT_EQ(grid[0]->x, 1);
    EXPECT_EQ(grid[0]->y, 2);
    EXPECT_EQ(ProfileManager::getInstance()->getUnits()[0]->id, 11);
}

}  // namespace
