// Selling diamonds through the store: outcomes reach the game thread, and each purchase once.
#include <chrono>
#include <thread>

#include "ProfileFixture.h"
#include "engine/native/DesktopServices.h"
#include "profile/BillingNative.h"

namespace profile_test {
namespace {

// A store whose outcomes the test sends, from a thread of its own.
class ScriptedStore : public engine::NativeService {
public:
    // Keeps a reference to the fixture's list, so the test can still read what was started after
    // the bridge has taken ownership of the store. The list must outlive the store.
    explicit ScriptedStore(std::vector<std::string>& started) : started_(started) {}

    // A purchase only notes the product id and returns; its outcome comes later, when the test
    // calls reportFromWorker. Methods the script does not know answer nullopt.
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        if (method == engine::store::kPurchase) {
            started_.push_back(arguments.at(0));
            return std::string();
        }
        if (method == engine::store::kGetPriceText)
            return "$" + arguments.at(0);
        return std::nullopt;
    }

    // Reports an outcome from another thread, as a real store does.
    void reportFromWorker(const std::string& productId, bool success) const {
        // The join makes the call synchronous: the lambda's references stay valid, and the report
        // has been made by the time the test goes on. What is still open afterwards is only the
        // delivery on the game thread.
        std::thread([&] {
            report(std::string(engine::store::kPurchaseResult),
                   {productId, success ? "true" : "false"});
        }).join();
    }

private:
    std::vector<std::string>& started_;
};

// Tests drive the billing singleton through a store on the native bridge and pump the game thread
// by hand. The vectors record what the store was asked, what the callback was told and on which
// thread it ran.
class BillingTest : public ProfileFixture {
protected:
    // Registers the store before building the native side, since buildNative returns false when no
    // store is there. The reference is taken before the move and stays valid for as long as the
    // bridge holds the service, because moving a unique_ptr does not move the object.
    ScriptedStore& installStore() {
        auto store = std::make_unique<ScriptedStore>(started);
        ScriptedStore& kept = *store;
        engine::NativeBridge::instance().registerService(std::string(engine::store::kService),
                                                         std::move(store));
        EXPECT_TRUE(BillingNative::buildNative(engine::NativeBridge::instance()));
        return kept;
    }

    // A shop's callback: diamonds for a success, and a note of each outcome.
    BillingManager::PurchaseCallback grant(int diamonds) {
        // Notes the outcome and the thread even on a failure, but adds diamonds only on a success.
        // It captures the fixture, so it must not be called after the test ends.
        return [this, diamonds](bool success, std::string productId) {
            outcomes.push_back(productId + (success ? ":ok" : ":failed"));
            callbackThreads.push_back(std::this_thread::get_id());
            if (success)
                ProfileManager::getInstance()->addDiamonds(diamonds);
        };
    }

    int diamonds() { return ProfileManager::getInstance()->getDiamonds(); }

    std::vector<std::string> started;
    std::vector<std::string> outcomes;
    std::vector<std::thread::id> callbackThreads;
};

TEST_F(BillingTest, WithoutAStoreAPurchaseFailsAtOnceAndPricesAreEmpty) {
    EXPECT_FALSE(BillingNative::buildNative(engine::NativeBridge::instance()));
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("store") != std::string::npos;
    }));
    auto* billing = BillingManager::getInstance();
    // With neither a store nor a callback there is nobody to tell, so the call leaves no outcome.
    billing->purchase("pack_1");
    EXPECT_TRUE(outcomes.empty());
    // The failure arrives before purchase() returns: nothing runs the game thread between this
    // call and the check.
    billing->purchase("pack_1", grant(10));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"pack_1:failed"}));
    // Nothing was stored: a purchase with the stored callback still does nothing.
    billing->purchase("pack_2");
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(billing->getPriceText("pack_1"), "");
}

TEST_F(BillingTest, OutcomeFromAnotherThreadChangesTheProfileOnlyOnTheGameThread) {
    const ScriptedStore& store = installStore();
    auto* billing = BillingManager::getInstance();
    billing->purchase("pack_1", grant(10));
    EXPECT_EQ(started, (std::vector<std::string>{"pack_1"}));

    store.reportFromWorker("pack_1", true);
    // The worker has already finished, so an empty list here means the report is waiting in the
    // queue, not that it has yet to be sent.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(diamonds(), 0);

    // The callback runs inside this call, on the thread that makes it; the thread id below matches
    // the test's thread, not the worker's.
    engine::GameThread::instance().runPending();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"pack_1:ok"}));
    EXPECT_EQ(callbackThreads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(diamonds(), 10);
}

TEST_F(BillingTest, ASecondReportOfAPurchaseGrantsNothing) {
    const ScriptedStore& store = installStore();
    BillingManager::getInstance()->purchase("pack_1", grant(10));
    // Both reports are queued before the game thread runs, so the second cannot be told apart by
    // timing. One purchase was open, so one outcome is delivered: 10 diamonds, not 20.
    store.reportFromWorker("pack_1", true);
    store.reportFromWorker("pack_1", true);
    engine::GameThread::instance().runPending();

    EXPECT_EQ(outcomes, (std::vector<std::string>{"pack_1:ok"}));
    EXPECT_EQ(diamonds(), 10);
    // The log must name the product, so that a report which granted nothing can be traced.
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("pack_1") != std::string::npos;
    }));
}

TEST_F(BillingTest, PurchasesOpenTogetherReportToTheLatestCallbackWithTheirIds) {
    const ScriptedStore& store = installStore();
    auto* billing = BillingManager::getInstance();
    billing->purchase("pack_1", grant(10));
    // The second purchase replaces the stored callback while the first is still open. Both
    // outcomes then go to the one that grants 50, told apart by the product id they carry.
    billing->purchase("pack_2", grant(50));
    store.reportFromWorker("pack_1", false);
    store.reportFromWorker("pack_2", true);
    // The stored callback serves a later purchase too.
    billing->purchase("pack_2");
    store.reportFromWorker("pack_2", true);
    engine::GameThread::instance().runPending();

    EXPECT_EQ(outcomes, (std::vector<std::string>{"pack_1:failed", "pack_2:ok", "pack_2:ok"}));
    // Two successes through the callback worth 50 give 100; the failed pack_1 adds nothing.
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(billing->getPriceText("pack_2"), "$pack_2");
}

TEST_F(BillingTest, TheDesktopStoreCompletesAPurchaseOnTheGameThread) {
    const std::string settings = folder + "/services.plist";
    // Describes a store with one product and no purchase delay, in the plist form the desktop
    // services read.
    writeText(settings, plistText("<key>store</key><dict><key>products</key><array><dict>"
                                  "<key>id</key><string>pack_1</string><key>price</key>"
                                  "<string>$0.99</string></dict></array><key>purchase_delay</key>"
                                  "<string>0</string></dict>"));
    ASSERT_TRUE(engine::registerDesktopServices(engine::NativeBridge::instance(), settings));
    ASSERT_TRUE(BillingNative::buildNative(engine::NativeBridge::instance()));
    auto* billing = BillingManager::getInstance();
    EXPECT_EQ(billing->getPriceText("pack_1"), "$0.99");
    billing->purchase("pack_1", grant(10));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The outcome may be queued at some later moment, so the test keeps pumping the game thread
    // until it arrives. The deadline turns a lost outcome into a failed check instead of a hang,
    // and the steady clock is not moved by changes of the system time.
    while (outcomes.empty() && std::chrono::steady_clock::now() < deadline) {
        engine::GameThread::instance().runPending();
        std::this_thread::yield();
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"pack_1:ok"}));
    EXPECT_EQ(callbackThreads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(diamonds(), 10);
}

}  // namespace
}  // namespace profile_test
