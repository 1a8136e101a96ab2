// The shop: its offers and tabs, buying with gold and diamonds, the store's answers, the
// purchase-only window, the shop's own windows and the shop tutorial.
#include <gtest/gtest.h>

#include "buildings/BuildingsTestSupport.h"
#include "buildings/ShopController.h"
#include "buildings/ShopInfoView.h"
#include "buildings/ShopItemInfoView.h"
#include "buildings/ShopItemView.h"
#include "buildings/ShopModel.h"
#include "buildings/ShopStoreView.h"
#include "buildings/ShopUpgradeView.h"
#include "buildings/ShopView.h"
#include "buildings/WareHouseView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/core/GameThread.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"
#include "profile/BillingManager.h"
#include "profile/BillingNative.h"
#include "services/SoundMenuItem.h"

namespace {

using buildings_testing::BuildingsTest;

// A store whose answers the test gives, from another thread as a real store does.
class ScriptedStore : public engine::NativeService {
public:
    explicit ScriptedStore(std::vector<std::string>& started) : started_(started) {}

    // Purchases are only noted and get no result here; the result comes when a test calls answer.
    // Every call, whatever the method, returns an empty string.
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        if (method == engine::store::kPurchase)
            started_.push_back(arguments.at(0));
        return std::string();
    }

    // The thread is joined before this returns, so the report has been made by then and the lambda
    // may hold the arguments by reference. The game thread still has to run a frame before the
    // shop hears of it.
    void answer(const std::string& productId, bool success) const {
        std::thread([&] {
            report(std::string(engine::store::kPurchaseResult),
                   {productId, success ? "true" : "false"});
        }).join();
    }

private:
    // The fixture's own list, held by reference so that tests can read it after the store itself
    // has been moved into the bridge.
    std::vector<std::string>& started_;
};

// The shipped catalogue at shop level 1: reinforcements (150 gold) on sale, the flag and the air
// strike locked; five diamond packs, the first "diamonds_pack_1" of 60 diamonds; the gold purse
// (1000 gold for 10 diamonds) open, the other gold packs locked.
class ShopTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        auto store = std::make_unique<ScriptedStore>(purchases);
        // The plain pointer is taken before the move below empties the local, which hides the
        // member of the same name; hence this->.
        this->store = store.get();
        engine::NativeBridge::instance().registerService(std::string(engine::store::kService),
                                                         std::move(store));
        // The store has to be registered by now. If this fails, the assertion leaves SetUp before
        // the controller is made.
        ASSERT_TRUE(BillingNative::buildNative(engine::NativeBridge::instance()));
        shop = makeController<ShopController>();
    }

    // The shop goes first, while the managers it uses still exist. The billing manager is deleted
    // so that a native taken away by one test is not missing in the next.
    void TearDown() override {
        shop.reset();
        BillingManager::DeleteInstance();
        BuildingsTest::TearDown();
    }

    // Finds a tile by its offer's name, not by the text shown on it, and gives null when the store
    // tab has no such offer. Tests look it up afresh instead of keeping the pointer across a
    // purchase.
    ShopItemView* storeTile(const std::string& name) const {
        for (ShopItemView* tile : shop->getShopView()->getStoreView()->getItemViews()) {
            if (tile->getModel()->getName() == name)
                return tile;
        }
        return nullptr;
    }
    // Taps a store tile, scrolling the list to its end first when the tile lies below it.
    void tapTile(const std::string& name) {
        ShopItemView* tile = storeTile(name);
        // The assertion leaves only this helper; the calling test carries on with a failure
        // recorded.
        ASSERT_NE(tile, nullptr) << name;
        const engine::Size size = tile->getContentSize();
        // A tile whose centre does not answer the hit test is out of sight. The list is only ever
        // scrolled towards its end, so a tile further up cannot be brought back by this.
        if (!tile->hitTest(tile->convertToWorldSpace({size.width / 2, size.height / 2})))
            shop->getShopView()->getStoreView()->getList()->scrollToEnd();
        tapOn(tile);
    }
    // Gives the offers in the order the tab shows them, so comparing the result checks the order
    // as well as the contents.
    std::vector<std::string> names(const ShopTabView* tab) const {
        std::vector<std::string> list;
        for (const ShopItemView* tile : tab->getItemViews())
            list.push_back(tile->getModel()->getName());
        return list;
    }
    // The store answers; the answer reaches the game thread with the next frame.
    void storeAnswers(const std::string& productId, bool success) {
        store->answer(productId, success);
        driver->step(1);
    }

    // The product ids passed to the store, in order and with repeats, so its size is the number of
    // purchases that really reached the store.
    std::vector<std::string> purchases;
    // Owned by the bridge, not by the fixture.
    ScriptedStore* store = nullptr;
    std::unique_ptr<ShopController> shop;
};

// These are offer names, in the order shown: diamonds, then gold. The store knows a diamond pack
// by another id, so "diamonds_handful" is bought as "diamonds_pack_1".
const std::vector<std::string> kPacks = {"diamonds_handful", "diamonds_pouch", "diamonds_sack",
                                         "diamonds_chest",   "diamonds_vault", "gold_purse",
                                         "gold_bag",         "gold_crate",     "gold_hoard"};

TEST_F(ShopTest, StoreListsPowersThenPacksAndTheWarehouseThePowers) {
    shop->show();
    EXPECT_EQ(windows.open(), 1);
    EXPECT_TRUE(logged({"Shop", "", "Use"}));
    // Three powers come before the nine packs, which makes the twelve offers counted at the end.
    std::vector<std::string> all = {"reinforcement", "flag", "airstrike"};
    all.insert(all.end(), kPacks.begin(), kPacks.end());
    EXPECT_EQ(names(shop->getShopView()->getStoreView()), all);
    // The warehouse lists every power even though none has been bought yet.
    EXPECT_EQ(names(shop->getShopView()->getWareHouseView()),
              (std::vector<std::string>{"reinforcement", "flag", "airstrike"}));
    EXPECT_FALSE(storeTile("reinforcement")->isLocked());
    EXPECT_TRUE(storeTile("flag")->isLocked());
    // Diamond packs show the store's price in money, gold packs a plain number of diamonds.
    EXPECT_EQ(storeTile("diamonds_handful")->getPriceLabel()->getString(), "$0.99");
    EXPECT_EQ(storeTile("gold_purse")->getPriceLabel()->getString(), "10");
    // Twelve offers make three full rows of four, every one shown.
    EXPECT_EQ(shop->getShopView()->getStoreView()->getItemViews().size(), 12u);
}

TEST_F(ShopTest, TileNamesStayInsideTheTilesFrame) {
    shop->show();
    for (const ShopItemView* tile : shop->getShopView()->getStoreView()->getItemViews()) {
        const engine::Label* name = tile->getNameLabel();
        // The right edge is the position plus the part of the scaled width that lies right of the
        // anchor. With x 60, width 100, scale 0.5 and anchor 0.5 it is 60 + 100 * 0.5 * 0.5 = 85.
        const float right = name->getPositionX() + name->getContentSize().width *
                                                       name->getScaleX() *
                                                       (1 - name->getAnchorPoint().x);
        // Five units are kept free between the name and the tile's edge.
        EXPECT_LE(right, tile->getContentSize().width - 5) << tile->getModel()->getName();
    }
}

TEST_F(ShopTest, BuyingAPowerShowsItInTheWarehouse) {
    // Exactly the price, so the purchase must pass and leave nothing.
    setCoins(150);
    shop->show();
    tapTile("reinforcement");
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought"});
    EXPECT_EQ(profile()->getCoins(), 0);
    EXPECT_EQ(profile()->countPower(1), 1);
    EXPECT_TRUE(logged({"Shop", "", "reinforcement"}));
    // Buying a power switches to the warehouse tab. The assertion stops the test here, before the
    // tiles of a tab that is not open are judged.
    ASSERT_TRUE(shop->getShopView()->isWareHouseOpen());
    const ShopItemView* held = shop->getShopView()->getWareHouseView()->getItemViews()[0];
    // The count held is written after the name.
    EXPECT_EQ(held->getNameLabel()->getString(), "Reinforcements 1");
    EXPECT_FALSE(held->getPriceLabel()->isVisible());
    // A power held is ready to use: no padlock on it, whatever the shop asks to sell more; one
    // not held keeps its padlock.
    EXPECT_FALSE(held->isLocked());
    for (const ShopItemView* tile : shop->getShopView()->getWareHouseView()->getItemViews()) {
        if (tile != held) {
            EXPECT_TRUE(tile->isLocked()) << tile->getNameLabel()->getString();
        }
    }
}

// A power the player holds shows no padlock in the warehouse even while the shop's level does
// not yet sell it.
TEST_F(ShopTest, AHeldPowerTheShopDoesNotSellYetHasNoPadlockInTheWarehouse) {
    // Put into the profile directly, because the shop would refuse to sell this power at its
    // present level.
    profile()->getPowers().push_back(
        std::make_unique<Profile::ProfilePower>(Profile::ProfilePower{2, 3, 2}));
    shop->show();
    for (const ShopItemView* tile : shop->getShopView()->getWareHouseView()->getItemViews()) {
        if (tile->getModel()->getId() != 2)
            continue;
        // The lock on the model tells whether the shop sells the offer; the tile in the warehouse
        // decides on its own padlock by whether the power is held. The two must be able to differ.
        EXPECT_TRUE(tile->getModel()->getLock()) << "the shop does not sell it yet";
        EXPECT_FALSE(tile->isLocked());
    }
}

TEST_F(ShopTest, RefusalsChangeNothing) {
    // One short of each price: 149 against 150 gold, and 9 against 10 diamonds.
    setCoins(149);
    setDiamonds(9);
    shop->show();
    // Each refusal says why, in the toast that takes the place of the one before.
    tapTile("reinforcement");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Not enough resources"}));
    tapTile("gold_purse");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Not enough resources"}));
    tapTile("flag");
    // A locked offer says what unlocks it.
    EXPECT_EQ(toasts(),
              (std::vector<std::string>{"This offer is locked for now. Requires shop level 2"}));
    // Checked after all three refusals, so none of them may have taken a payment and then failed.
    EXPECT_EQ(profile()->getCoins(), 149);
    EXPECT_EQ(profile()->getDiamonds(), 9);
    EXPECT_EQ(profile()->countPower(1), 0);
}

TEST_F(ShopTest, GoldForDiamondsStaysOnTheStoreTab) {
    setCoins(0);
    setDiamonds(10);
    shop->show();
    tapTile("gold_purse");
    EXPECT_EQ(profile()->getCoins(), 1000);
    EXPECT_EQ(profile()->getDiamonds(), 0);
    // Only a power has a place in the warehouse, so buying gold must not switch tabs as buying a
    // power does.
    EXPECT_FALSE(shop->getShopView()->isWareHouseOpen());
}

TEST_F(ShopTest, StoreDiamondsAreCreditedOnceWhenTheStoreAnswersTwice) {
    setDiamonds(0);
    shop->show();
    tapTile("diamonds_handful");
    EXPECT_EQ(purchases, std::vector<std::string>{"diamonds_pack_1"});
    // The tap only starts the purchase. Until the store answers there is no message and no credit.
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(profile()->getDiamonds(), 0);
    storeAnswers("diamonds_pack_1", true);
    storeAnswers("diamonds_pack_1", true);
    // The second answer finds no purchase waiting, so the total is 60 and not 120.
    EXPECT_EQ(profile()->getDiamonds(), 60);
    EXPECT_TRUE(log->contains("PURCHASE Succesful diamonds_pack_1"));
    // The log carries the offer's name, while the store was asked for the product id.
    EXPECT_TRUE(logged({"Shop", "", "diamonds_handful"}));
}

TEST_F(ShopTest, AnAnswerAfterTheBaseScreenWentIsCreditedThroughTheSaveFile) {
    setDiamonds(5);
    shop->show();
    // The purchase is left waiting while everything that started it is taken away.
    tapTile("diamonds_pouch");
    // The base screen goes: its controllers and the profile with them.
    shop.reset();
    // With no profile in memory, the answer has to load one in order to credit the player.
    ProfileManager::DeleteInstance();
    storeAnswers("diamonds_pack_2", true);
    // Dropped a second time so that the check reads what was saved: the 5 diamonds from before
    // plus the pack's 330.
    ProfileManager::DeleteInstance();
    EXPECT_EQ(profile()->getDiamonds(), 335);
}

TEST_F(ShopTest, AFailedPurchaseIsLoggedAsAFailureAndCreditsNothing) {
    setDiamonds(0);
    shop->show();
    tapTile("diamonds_sack");
    storeAnswers("diamonds_pack_3", false);
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_TRUE(log->contains("PURCHASE failed diamonds_pack_3"));
    // The success line must not appear as well, since the log is how the two outcomes are told
    // apart.
    EXPECT_FALSE(log->contains("PURCHASE Succesful"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"The purchase did not go through."});
    // The window stays usable: the pack can be bought again.
    tapTile("diamonds_sack");
    // The failed answer ends the wait, so a second tap on the same pack reaches the store again.
    EXPECT_EQ(purchases.size(), 2u);
}

TEST_F(ShopTest, APurchaseTheStoreHasNotAnsweredIsNotStartedAgain) {
    shop->show();
    tapTile("diamonds_chest");
    // The second tap is stopped by the shop before it gets to the store, which still sees one
    // purchase.
    tapTile("diamonds_chest");
    EXPECT_EQ(purchases.size(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"This purchase is still being processed."});
    // Other offers stay on sale meanwhile.
    tapTile("diamonds_vault");
    // The wait belongs to one product, so another pack can be started while the first has no
    // answer.
    EXPECT_EQ(purchases.size(), 2u);
}

TEST_F(ShopTest, AnAnswerForAProductNoPackSellsCreditsNothing) {
    setDiamonds(0);
    // Started through the billing manager with the shop's own callback, because no tile sells this
    // product. The answer then reaches the shop as a real one would.
    BillingManager::getInstance()->purchase("diamonds_pack_9", &ShopModel::onItemCallback);
    storeAnswers("diamonds_pack_9", true);
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_TRUE(log->contains("PURCHASE diamonds_pack_9 matches no diamond pack"));
}

TEST_F(ShopTest, WithoutAStoreAPurchaseFailsAtOnce) {
    // Takes away the native made in SetUp, so the tap has nowhere to send the purchase and must
    // fail without waiting for an answer.
    BillingManager::getInstance()->setBillingNative(nullptr);
    setDiamonds(0);
    shop->show();
    tapTile("diamonds_handful");
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"The purchase did not go through."});
}

TEST_F(ShopTest, PurchaseOnlyWindowShowsAndReloadsThePacksOnly) {
    setDiamonds(10);
    shop->showOnlyPurchaseItems();
    EXPECT_TRUE(shop->isPurchaseOnly());
    // Opening for packs only is not logged as a use of the shop.
    EXPECT_FALSE(logged({"Shop", "", "Use"}));
    EXPECT_EQ(names(shop->getShopView()->getStoreView()), kPacks);
    ShopView* open = shop->getShopView();
    // A second call keeps the window that is already open: the pointer is the same and the number
    // shown stays at one.
    shop->showOnlyPurchaseItems();
    EXPECT_EQ(shop->getShopView(), open);
    EXPECT_EQ(windows.shown, 1);
    tapTile("gold_purse");
    // Buying gold rebuilds the list, and the rebuilt list must still leave the powers out.
    EXPECT_EQ(names(shop->getShopView()->getStoreView()), kPacks);
    shop->getShopView()->close(nullptr);
    // Closing clears the mode, so the next ordinary opening is not limited to the packs.
    EXPECT_FALSE(shop->isPurchaseOnly());
    EXPECT_EQ(shop->getShopView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_F(ShopTest, InstantUpgradeShortOfDiamondsKeepsTheWindowAndTheMapInStep) {
    setBuildId(MapBuildConfig::SHOP, 1);
    profile()->getProfile()->setLevel(3);
    setDiamonds(0);
    shop->showUpgrade();
    ASSERT_NE(shop->getUpgradeView(), nullptr);
    EXPECT_TRUE(logged({"Shop", "", "Upgrade"}));
    // With no diamonds the click must leave both sides as they were: the window open and the
    // building on the map unchanged.
    shop->getUpgradeView()->instantClick(nullptr);
    EXPECT_NE(shop->getUpgradeView(), nullptr);
    EXPECT_EQ(windows.open(), 1);
    EXPECT_EQ(buildId(MapBuildConfig::SHOP), 1);

    setDiamonds(100);
    shop->getUpgradeView()->instantClick(nullptr);
    EXPECT_EQ(shop->getUpgradeView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
    EXPECT_EQ(buildId(MapBuildConfig::SHOP), 2);
    // One redraw in all, so the refused click before it did not redraw the map.
    EXPECT_EQ(redraws.calls, 1);
}

TEST_F(ShopTest, TimedUpgradeStartsAJobUnlessOneRuns) {
    setBuildId(MapBuildConfig::SHOP, 1);
    profile()->getProfile()->setLevel(3);
    setCoins(1000);
    shop->showUpgrade();
    shop->getUpgradeView()->updgradeClick(nullptr);
    // The price of 500 is taken when the job starts. The building changes only with the job, so
    // here the check is for a job under the shop's type.
    EXPECT_EQ(profile()->getCoins(), 500);
    EXPECT_NE(TrainingManager::getInstance()->getTrainingByBuildType(MapBuildConfig::SHOP),
              nullptr);
    EXPECT_EQ(windows.open(), 0);
    shop->showUpgrade();
    // The 500 left would pay for the same upgrade again, so it is the running job that refuses it
    // and not a lack of gold.
    shop->getUpgradeView()->updgradeClick(nullptr);
    EXPECT_EQ(profile()->getCoins(), 500);
    EXPECT_EQ(toasts().back(), "Some training already set");
}

TEST_F(ShopTest, InformationWindowOpensOnce) {
    shop->showInfo();
    shop->showInfo();
    // This counts windows ever shown, unlike open, so a second window that replaced the first
    // would be noticed.
    EXPECT_EQ(windows.shown, 1);
    EXPECT_TRUE(logged({"Shop", "", "Info"}));
    shop->getInfoView()->close(nullptr);
    EXPECT_EQ(shop->getInfoView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_F(ShopTest, ShopTutorialMovesOnWhenTheShopOpensAndAfterAPurchase) {
    setCoins(150);
    // Opening the shop moves step 2 to step 3, and the purchase then takes it to step 5.
    TutorialManager::getInstance()->startTutorial(5, 2);
    shop->show();
    EXPECT_EQ(TutorialManager::getInstance()->getNumberOfCurrentStep(), 3);
    tapTile("reinforcement");
    EXPECT_EQ(TutorialManager::getInstance()->getNumberOfCurrentTutorial(), 5);
    EXPECT_EQ(TutorialManager::getInstance()->getNumberOfCurrentStep(), 5);
    // Outside the tutorial a bought power opens the warehouse tab; here the whole window closes
    // instead.
    EXPECT_EQ(shop->getShopView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_F(ShopTest, TheInfoButtonDescribesAnOfferExceptDuringATutorial) {
    shop->show();
    // Counts the layer's children that are offer descriptions. The cast gives null for any other
    // child, which adds 0.
    const auto infoWindows = [this] {
        int count = 0;
        for (const auto& child : layer->getChildren())
            count += dynamic_cast<const ShopItemInfoView*>(child.get()) != nullptr;
        return count;
    };
    // Started after show, so that opening the shop does not move the step on.
    TutorialManager::getInstance()->startTutorial(5, 3);
    tapOn(storeTile("reinforcement")->getInfoButton());
    EXPECT_EQ(infoWindows(), 0);
    TutorialManager::getInstance()->stopTutorial();
    tapOn(storeTile("reinforcement")->getInfoButton());
    EXPECT_EQ(infoWindows(), 1);
    EXPECT_NE(driver->findText("Calls a squad of fresh commandos onto the field wherever you tap."),
              nullptr);
    // The window takes the taps: the tile under it buys nothing.
    const int coins = profile()->getCoins();
    tapTile("reinforcement");
    EXPECT_EQ(profile()->getCoins(), coins);
}

TEST_F(ShopTest, DraggingTheListOverATileBuysNothing) {
    // Enough gold for the offer, so a drag mistaken for a tap would succeed and show in both
    // checks.
    setCoins(150);
    shop->show();
    ShopItemView* tile = storeTile("reinforcement");
    const engine::Size size = tile->getContentSize();
    const engine::Vec2 centre = tile->convertToWorldSpace({size.width / 2, size.height / 2});
    // The drag begins on the centre of the tile, where a tap would buy, and moves straight up by
    // 120.
    driver->drag(centre, {centre.x, centre.y + 120}, 10);
    // More frames pass before the checks, so a purchase made late would be seen too.
    driver->step(20);
    EXPECT_EQ(profile()->getCoins(), 150);
    EXPECT_EQ(profile()->countPower(1), 0);
}

}  // namespace
