// The Android app's store and analytics over JNI, against a fake Java machine: the game's calls
// reach the Java objects with their texts, outcomes come back to the game thread, a missing
// method or a throwing call is logged and harmless, and no Java reference is left behind.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameThread.h"
#include "engine/native/JniServices.h"
#include "engine/native/NativeBridge.h"
#include "engine_core/TestSupport.h"
#include "jni/FakeJava.h"
#include "profile/BillingManager.h"
#include "profile/BillingNative.h"

// The app's Java entry points (android/app/src/main/cpp/JavaEntryPoints.cpp).
extern "C" {
// C linkage leaves parameter types unchecked by the linker, so these declarations must be kept in
// step with the definitions by hand.
void Java_org_steelvanguard_game_Store_buildNative(JNIEnv* env, jclass, jobject store);
void Java_org_steelvanguard_game_Store_onItemPurchase(JNIEnv* env, jclass, jboolean success,
                                                      jstring productId);
void Java_org_steelvanguard_game_Analytics_buildNative(JNIEnv* env, jclass, jobject analytics);
}

namespace jni_test {
namespace {

using Calls = std::vector<std::vector<std::string>>;

// Gives each test a fresh fake machine and log, while the bridge, the billing manager and the game
// thread are singletons that outlive the test and have to be emptied by hand.
class JniServicesTest : public ::testing::Test {
protected:
    // Runs while `java` is still alive, which matters because giving back a global reference goes
    // through `FakeJava::current`. The reference count is checked last, once the bridge is cleared
    // and the queued work has run.
    void TearDown() override {
        BillingManager::DeleteInstance();
        engine::NativeBridge::instance().clear();
        engine::GameThread::instance().runPending();
        // Every reference the services took is given back.
        EXPECT_EQ(java.globalRefs, 0);
    }

    engine::NativeBridge& bridge() { return engine::NativeBridge::instance(); }

    // The references the test itself made (objects, strings) are not the services' to free.
    int servicesLocalRefs() const { return java.localRefs - testLocalRefs; }

    // Counts the reference on the test's side too, so `servicesLocalRefs` stays at 0 unless a
    // service keeps a reference or frees one it was only lent.
    jobject newObject(const std::vector<FakeJava::Method>& methods) {
        ++testLocalRefs;
        return java.newObject(methods);
    }
    jstring newString(const std::string& text) {
        ++testLocalRefs;
        return java.newString(text);
    }

    // Built on the thread that runs the test, which makes that thread the attached one.
    FakeJava java;
    int testLocalRefs = 0;
    testing_support::LogCapture log;
};

TEST_F(JniServicesTest, TheShopBuysAndPricesThroughTheJavaStore) {
    Java_org_steelvanguard_game_Store_buildNative(java.env(), nullptr,
                                                  newObject(FakeJava::kStoreMethods));
    ASSERT_NE(bridge().service(engine::store::kService), nullptr);
    ASSERT_TRUE(BillingNative::buildNative(bridge()));
    // One global reference: the store object, which has to outlast the local reference it was
    // passed in as.
    EXPECT_EQ(java.globalRefs, 1);

    BillingManager& billing = *BillingManager::getInstance();
    EXPECT_EQ(billing.getPriceText("diamonds_pack_1"), "$0.99");
    std::vector<std::string> outcomes;
    billing.purchase("diamonds_pack_1", [&](bool success, std::string productId) {
        outcomes.push_back(productId + (success ? ":ok" : ":failed"));
    });
    EXPECT_EQ(java.calls,
              (Calls{{"getPriceText", "diamonds_pack_1"}, {"purchase", "diamonds_pack_1"}}));
    EXPECT_EQ(servicesLocalRefs(), 0);

    // The Java store reports from a thread of its own; the game hears it on its thread.
    std::thread([&] {
        // This thread is not the attached one, so the environment is passed in, as Java does for a
        // native method. The `join` makes it safe for the string to touch the fake's counters from
        // here.
        Java_org_steelvanguard_game_Store_onItemPurchase(java.env(), nullptr, JNI_TRUE,
                                                         newString("diamonds_pack_1"));
    }).join();
    // Still empty although the reporting thread has finished, so the callback was not run on that
    // thread.
    EXPECT_TRUE(outcomes.empty());
    // The outcome is checked after two passes, which leaves room for work queued during the first.
    engine::GameThread::instance().runPending();
    engine::GameThread::instance().runPending();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"diamonds_pack_1:ok"}));
}

TEST_F(JniServicesTest, AnalyticsEventsReachTheJavaObjectWithTheirParameters) {
    Java_org_steelvanguard_game_Analytics_buildNative(java.env(), nullptr,
                                                      newObject(FakeJava::kAnalyticsMethods));
    namespace analytics = engine::analytics;
    // The Java method takes one string, so leaving out the parameter must arrive as an empty text
    // and not as a call without arguments.
    bridge().call(analytics::kService, analytics::kStartSession);
    bridge().call(analytics::kService, analytics::kStartSession, {"ABCDEFGHIJ0123456789"});
    // The first text is the event's name and the rest travel as one string array, which the fake
    // lists element by element. The Cyrillic value checks that text outside ASCII arrives
    // unchanged.
    bridge().call(analytics::kService, analytics::kLogEvent,
                  {"shop_open", "tab", "diamonds", "from", "база"});
    // With no parameters the array is empty, so the recorded call holds just the method and the
    // event's name.
    bridge().call(analytics::kService, analytics::kLogEvent, {"level_start"});
    bridge().call(analytics::kService, analytics::kEndSession);
    EXPECT_EQ(java.calls, (Calls{{"startSession", ""},
                                 {"startSession", "ABCDEFGHIJ0123456789"},
                                 {"logEvent", "shop_open", "tab", "diamonds", "from", "база"},
                                 {"logEvent", "level_start"},
                                 {"endSession"}}));
    // Native code that runs on without returning to Java gets no automatic release of local
    // references, so the strings and arrays made for each call must be given back one by one.
    EXPECT_EQ(servicesLocalRefs(), 0);
}

// The same rules as the desktop's log: such events never reach the Java part.
TEST_F(JniServicesTest, AnEventWithoutANameOrWithAKeyMissingItsValueIsNotLogged) {
    ASSERT_TRUE(
        engine::registerJniAnalytics(bridge(), java.env(), newObject(FakeJava::kAnalyticsMethods)));
    namespace analytics = engine::analytics;
    // Three ways to be refused: no texts at all, an empty name, and a key without its value. A
    // complete event has an odd number of texts, the name plus pairs, so the two in the last call
    // leave `tab` without a value.
    bridge().call(analytics::kService, analytics::kLogEvent, {});
    bridge().call(analytics::kService, analytics::kLogEvent, {"", "tab", "diamonds"});
    bridge().call(analytics::kService, analytics::kLogEvent, {"shop_open", "tab"});
    EXPECT_TRUE(java.calls.empty());
    EXPECT_TRUE(log.contains("a parameter has no value"));
}

// JNI allows very few calls while an exception is pending, so the service must clear it before
// going on. The fake throws once, so the second request, which gets the price, shows that the
// store still works afterwards.
TEST_F(JniServicesTest, AJavaCallThatThrowsIsLoggedAndClearedAndGivesNoPrice) {
    ASSERT_TRUE(engine::registerJniStore(bridge(), java.env(), newObject(FakeJava::kStoreMethods)));
    java.throwOnCall = true;
    EXPECT_EQ(bridge().call(engine::store::kService, engine::store::kGetPriceText, {"pack"}), "");
    EXPECT_FALSE(java.exceptionPending);
    EXPECT_TRUE(log.contains("threw"));
    EXPECT_EQ(bridge().call(engine::store::kService, engine::store::kGetPriceText, {"pack"}),
              "$0.99");
    // Covers the throwing call as well: its argument string has to be released on the failure path
    // too.
    EXPECT_EQ(servicesLocalRefs(), 0);
}

TEST_F(JniServicesTest, ACallFromAThreadTheJavaMachineDoesNotKnowDoesNothing) {
    ASSERT_TRUE(engine::registerJniStore(bridge(), java.env(), newObject(FakeJava::kStoreMethods)));
    // The service is looked up on the test's thread, so the call itself is all that happens on the
    // other one. There the fake's `GetEnv` answers `JNI_EDETACHED`, and the service has to log
    // that and stop before reaching Java.
    engine::NativeService* store = bridge().service(engine::store::kService);
    std::thread([&] { store->call(engine::store::kPurchase, {"pack"}); }).join();
    EXPECT_TRUE(java.calls.empty());
    EXPECT_TRUE(log.contains("thread the Java machine does not know"));
}

// Nothing is registered on the bridge here, so the outcome has no service to go to. After one pass
// the queue must be empty: the outcome is neither kept for later nor queued again.
TEST_F(JniServicesTest, AnOutcomeWithNoJavaStoreRegisteredIsDropped) {
    Java_org_steelvanguard_game_Store_onItemPurchase(java.env(), nullptr, JNI_TRUE,
                                                     newString("pack"));
    engine::GameThread::instance().runPending();
    EXPECT_FALSE(engine::GameThread::instance().hasPending());
}

// `missing` is an index into the fake's list for that class: store with 1 takes away
// `getPriceText`, analytics with 1 takes away `endSession`.
struct MissingMethod {
    const char* name;
    bool store;           // the store's class, or the analytics service's
    std::size_t missing;  // the method its class lacks
};

class JniMissingMethodTest : public JniServicesTest,
                             public ::testing::WithParamInterface<MissingMethod> {};

// Registers an object whose class lacks one method, so that one lookup fails and leaves an
// exception pending. Registration must then back out completely: no service on the bridge, no
// exception left and no reference held.
TEST_P(JniMissingMethodTest, RegistersNothingAndNamesTheMethod) {
    const MissingMethod& param = GetParam();
    std::vector<FakeJava::Method> methods =
        param.store ? FakeJava::kStoreMethods : FakeJava::kAnalyticsMethods;
    // A copy, because erasing shifts the later entries down: with index 0 removed from the store's
    // list, that place holds `getPriceText`.
    const FakeJava::Method lacking = methods.at(param.missing);
    methods.erase(methods.begin() + static_cast<std::ptrdiff_t>(param.missing));
    const jobject object = newObject(methods);
    const bool registered = param.store
                                ? engine::registerJniStore(bridge(), java.env(), object)
                                : engine::registerJniAnalytics(bridge(), java.env(), object);
    EXPECT_FALSE(registered);
    EXPECT_EQ(bridge().service(param.store ? engine::store::kService : engine::analytics::kService),
              nullptr);
    // The log must give name and signature with a space between, such as `endSession ()V`.
    EXPECT_TRUE(log.contains(lacking.name + " " + lacking.signature));
    EXPECT_FALSE(java.exceptionPending);
    EXPECT_EQ(java.globalRefs, 0);
    // The class reference obtained for the lookups counts here, so it must be released when
    // registration fails too.
    EXPECT_EQ(servicesLocalRefs(), 0);
}

// One row for each entry in the two method lists; a method added to either needs a row here to be
// covered.
INSTANTIATE_TEST_SUITE_P(Classes, JniMissingMethodTest,
                         ::testing::Values(MissingMethod{"StorePurchase", true, 0},
                                           MissingMethod{"StoreGetPriceText", true, 1},
                                           MissingMethod{"AnalyticsStartSession", false, 0},
                                           MissingMethod{"AnalyticsEndSession", false, 1},
                                           MissingMethod{"AnalyticsLogEvent", false, 2}),
                         [](const ::testing::TestParamInfo<MissingMethod>& info) {
                             // GoogleTest puts this after the test's name, so the names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace jni_test
