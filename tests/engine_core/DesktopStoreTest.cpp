/*
 * Drives the desktop store service through the bridge. A purchase call returns at once; a worker
 * later hands the outcome to the game thread's queue, and the listener hears of it only when
 * runPending() is called. The tests therefore wait for the queue, run it by hand and check what
 * arrived, in which order and on which thread. That queue is shared by the whole process, so the
 * fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/GameThread.h"
#include "engine/core/Plist.h"
#include "engine/native/DesktopServices.h"
#include "engine_core/TestSupport.h"

using engine::NativeBridge;
namespace store = engine::store;

namespace {

// The delay goes through std::to_string, so 30 is written as 30.000000.
std::string storeSettings(bool purchasesFail, double delay) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>store</key><dict>
  <key>products</key><array>
    <dict><key>id</key><string>diamonds_pack_1</string><key>price</key><string>$0.99</string></dict>
    <dict><key>id</key><string>diamonds_pack_2</string><key>price</key><string>4,99 €</string></dict>
  </array>
  <key>purchase_delay</key><real>)") +
           std::to_string(delay) + "</real><key>purchases_fail</key>" +
           (purchasesFail ? "<true/>" : "<false/>") + "</dict></dict></plist>";
}

// Waits, within a bound, until a worker has handed something to the game thread.
bool waitForPendingWork() {
    // The steady clock does not jump when the system time is changed, so the bound of ten seconds
    // holds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!engine::GameThread::instance().hasPending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class DesktopStoreTest : public testing::Test {
protected:
    // Work left in the queue by an earlier test would make waitForPendingWork() return before this
    // test's own outcome is there.
    void SetUp() override { engine::GameThread::instance().runPending(); }
    void TearDown() override {
        // The bridge goes first, then the queue is run while outcomes and ranOn still exist, since
        // the listener writes to them through this.
        bridge.clear();
        engine::GameThread::instance().runPending();
    }

    void start(bool purchasesFail, double delay = 0) {
        const std::string path = folder.file("desktop_services.plist");
        std::ofstream(path) << storeSettings(purchasesFail, delay);
        ASSERT_TRUE(engine::registerDesktopServices(bridge, path));
        // One test calls start() three times on the same bridge and expects a single outcome each
        // time, so a new listener has to replace the former one, not join it.
        bridge.listen(store::kService, store::kPurchaseResult,
                      [this](const std::vector<std::string>& outcome) {
                          outcomes.push_back(outcome);
                          ranOn.push_back(std::this_thread::get_id());
                      });
    }

    testing_support::TempFolder folder;
    NativeBridge bridge;
    // Filled together by the listener: ranOn[i] is the thread on which outcomes[i] was delivered.
    std::vector<std::vector<std::string>> outcomes;
    std::vector<std::thread::id> ranOn;
};

}  // namespace

TEST_F(DesktopStoreTest, PriceTextsComeFromTheSettings) {
    start(false);
    EXPECT_EQ(bridge.call(store::kService, store::kGetPriceText, {"diamonds_pack_1"}), "$0.99");
    // The price is display text, not a number: the comma and the euro sign come back as written.
    EXPECT_EQ(bridge.call(store::kService, store::kGetPriceText, {"diamonds_pack_2"}), "4,99 €");
    EXPECT_EQ(bridge.call(store::kService, store::kGetPriceText, {"unknown"}), "");
    EXPECT_EQ(bridge.call(store::kService, store::kGetPriceText), "");
}

TEST_F(DesktopStoreTest, OutcomeArrivesFromAWorkerAndIsDeliveredOnTheGameThread) {
    struct Case {
        const char* name;
        bool purchasesFail;
        std::string product;
        const char* success;
    };
    // A product the store does not know is still answered, with false, so a buyer is never left
    // without an outcome in these cases.
    const std::vector<Case> cases = {
        {"known product", false, "diamonds_pack_2", "true"},
        {"unknown product", false, "no_such_pack", "false"},
        {"failing store", true, "diamonds_pack_1", "false"},
    };
    for (const Case& c : cases) {
        outcomes.clear();
        ranOn.clear();
        start(c.purchasesFail);
        EXPECT_EQ(bridge.call(store::kService, store::kPurchase, {c.product}), "");
        // This only sees that work is queued and runs none of it, which lets the next check prove
        // that the worker does not call the listener itself.
        ASSERT_TRUE(waitForPendingWork()) << c.name;
        // Nothing reaches the game before the game thread runs its queue.
        EXPECT_TRUE(outcomes.empty()) << c.name;
        engine::GameThread::instance().runPending();
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_EQ(outcomes[0], (std::vector<std::string>{c.product, c.success})) << c.name;
        EXPECT_EQ(ranOn[0], std::this_thread::get_id()) << c.name;
    }
}

TEST_F(DesktopStoreTest, OutcomesArriveInTheOrderOfThePurchases) {
    start(false);
    bridge.call(store::kService, store::kPurchase, {"diamonds_pack_1"});
    bridge.call(store::kService, store::kPurchase, {"diamonds_pack_2"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The two outcomes may be queued at different moments, so the queue is run again and again
    // until both are in or the time is up.
    while (outcomes.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        engine::GameThread::instance().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0][0], "diamonds_pack_1");
    EXPECT_EQ(outcomes[1][0], "diamonds_pack_2");
}

TEST_F(DesktopStoreTest, AnOpenPurchaseIsDroppedWhenTheStoreGoesAway) {
    // With a delay of 30 s the purchase is certain to be open still when the bridge is cleared.
    start(false, 30);
    bridge.call(store::kService, store::kPurchase, {"diamonds_pack_1"});
    bridge.clear();  // returns at once: the worker stops waiting
    engine::GameThread::instance().runPending();
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(DesktopStoreTest, MissingSettingsGiveAStoreWithNoProducts) {
    testing_support::LogCapture log;
    // False reports the unreadable settings, yet both services are registered: the price call is
    // answered with empty text and analytics can be found.
    EXPECT_FALSE(engine::registerDesktopServices(bridge, folder.file("absent.plist")));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(bridge.call(store::kService, store::kGetPriceText, {"diamonds_pack_1"}), "");
    EXPECT_NE(bridge.service(engine::analytics::kService), nullptr);
}

TEST(DesktopServicesSettings, ShippedCatalogueHasFiveDiamondPacksAndAValidKey) {
    // The settings are also read directly, because the key is checked in the file itself and not
    // through the bridge.
    engine::RefPtr<engine::Dictionary> settings =
        engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/desktop_services.plist");
    ASSERT_TRUE(settings);
    NativeBridge bridge;
    ASSERT_TRUE(engine::registerDesktopServices(
        bridge, std::string(SV_RESOURCE_DIR) + "/desktop_services.plist"));
    for (int pack = 1; pack <= 5; ++pack) {
        const std::string id = "diamonds_pack_" + std::to_string(pack);
        // An id missing from the catalogue would give an empty price, as
        // PriceTextsComeFromTheSettings shows.
        EXPECT_FALSE(bridge.call(store::kService, store::kGetPriceText, {id}).empty()) << id;
    }
    const std::string& key = settings->dictionaryValue("analytics")->stringValue("analytics_key");
    EXPECT_EQ(key.size(), 20u);
    EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}
