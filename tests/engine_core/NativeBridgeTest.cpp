/*
 * Exercises a bridge that calls named services with text arguments and hands their events back to
 * listeners. EchoService reports from a worker thread, and the event then waits in the shared
 * GameThread queue until runPending delivers it to the listener registered for that service and
 * event name. Tests that expect an event therefore call, then run the queue, then check. The queue
 * outlives each bridge, so it is emptied before every test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameThread.h"
#include "engine/native/NativeBridge.h"
#include "engine_core/TestSupport.h"

using engine::NativeBridge;

namespace {

// Echoes its arguments, and reports an event from a worker thread when asked.
class EchoService : public engine::NativeService {
public:
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        if (method == "join") {
            std::string joined;
            for (const std::string& argument : arguments)
                joined += argument + ";";
            // Each argument is followed by a semicolon, so {"a", "b c"} gives "a;b c;" and no
            // arguments give empty text.
            return joined;
        }
        if (method == "reportFromWorker") {
            // The thread is joined at once, so the event has been reported by the time the call
            // returns and the captured this stays valid.
            std::thread([this, arguments] { report("done", arguments); }).join();
            return std::string();
        }
        // An empty optional means the method is unknown, unlike the empty string above, which is a
        // valid result.
        return std::nullopt;
    }
};

class NativeBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameThread::instance().runPending();
        bridge.registerService("echo", std::make_unique<EchoService>());
    }
    // Runs what a test left queued while the bridge member still exists; the fixture is destroyed
    // after this.
    void TearDown() override { engine::GameThread::instance().runPending(); }

    NativeBridge bridge;
};

}  // namespace

TEST_F(NativeBridgeTest, CallsAMethodByNameWithTextArguments) {
    EXPECT_EQ(bridge.call("echo", "join", {"a", "b c"}), "a;b c;");
    EXPECT_EQ(bridge.call("echo", "join"), "");
    EXPECT_NE(bridge.service("echo"), nullptr);
    EXPECT_EQ(bridge.service("absent"), nullptr);
}

TEST_F(NativeBridgeTest, UnknownServiceOrMethodGivesEmptyTextAndOneLogLine) {
    struct Case {
        const char* service;
        const char* method;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"absent", "join", "absent"},
        {"echo", "absent", "echo.absent"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        EXPECT_EQ(bridge.call(c.service, c.method, {"secret argument"}), "");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
        // The names may appear in the log line, but the argument text must not.
        EXPECT_EQ(log.lines[0].find("secret"), std::string::npos) << log.lines[0];
    }
}

TEST_F(NativeBridgeTest, EventsFromAWorkerReachTheListenerOnTheGameThreadOnly) {
    const std::thread::id gameThread = std::this_thread::get_id();
    std::vector<std::vector<std::string>> received;
    std::thread::id ranOn;
    bridge.listen("echo", "done", [&](const std::vector<std::string>& arguments) {
        received.push_back(arguments);
        ranOn = std::this_thread::get_id();
    });
    bridge.call("echo", "reportFromWorker", {"x", "1"});
    // The worker has already finished, so an empty list here shows that delivery waits for the
    // queue.
    EXPECT_TRUE(received.empty());
    engine::GameThread::instance().runPending();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (std::vector<std::string>{"x", "1"}));
    EXPECT_EQ(ranOn, gameThread);
}

TEST_F(NativeBridgeTest, EventsWithoutAListenerOrAfterClearAreDropped) {
    int calls = 0;
    // This event is delivered before anyone listens and is not kept for the listener added below.
    bridge.call("echo", "reportFromWorker");
    engine::GameThread::instance().runPending();  // no listener yet

    bridge.listen("echo", "done", [&](const std::vector<std::string>&) { ++calls; });
    bridge.call("echo", "reportFromWorker");
    // Clearing falls between report and delivery, so the queued event must find no listener.
    bridge.clear();
    engine::GameThread::instance().runPending();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bridge.service("echo"), nullptr);
}

TEST_F(NativeBridgeTest, AnEmptyListenerRemovesTheListener) {
    int calls = 0;
    bridge.listen("echo", "done", [&](const std::vector<std::string>&) { ++calls; });
    bridge.listen("echo", "done", {});
    bridge.call("echo", "reportFromWorker");
    engine::GameThread::instance().runPending();
    EXPECT_EQ(calls, 0);
}

TEST(NativeBridge, EventsQueuedWhenTheBridgeGoesAwayAreDropped) {
    engine::GameThread::instance().runPending();
    int calls = 0;
    {
        NativeBridge bridge;
        bridge.registerService("echo", std::make_unique<EchoService>());
        bridge.listen("echo", "done", [&](const std::vector<std::string>&) { ++calls; });
        bridge.call("echo", "reportFromWorker");
    }
    // The event is still queued although the bridge and its listener are gone, so running it must
    // reach neither.
    engine::GameThread::instance().runPending();
    EXPECT_EQ(calls, 0);
}
