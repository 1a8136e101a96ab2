/*
 * Drives the desktop analytics service by method name through the bridge, then reads back the file
 * of JSON lines that it appends to. The fixture installs a manual clock and registers the services
 * from a settings file it has just written, so time stamps and file names are known exactly.
 * Refused input is checked from two sides: nothing new in the events file, and one captured log
 * line for each refusal.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/native/DesktopServices.h"
#include "engine_core/TestSupport.h"

using engine::NativeBridge;
namespace analytics = engine::analytics;

namespace {

constexpr const char* kKey = "K3Y9ABCDEFGH12345XYZ";

// The file name is pasted into the XML as it is, so it must not contain markup characters such as
// < or &.
std::string analyticsSettings(const std::string& eventsFile) {
    return std::string("<plist><dict><key>analytics</key><dict><key>analytics_key</key><string>") +
           kKey + "</string><key>events_file</key><string>" + eventsFile +
           "</string></dict></dict></plist>";
}

// A file that cannot be opened gives an empty list, the same as an empty file; tests that must
// tell them apart use Files::exists().
std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class DesktopAnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::setClock(&clock);
        start("events.jsonl");
    }
    // The engine holds a pointer to the fixture's clock, so it is taken out before that member is
    // destroyed.
    void TearDown() override { engine::setClock(nullptr); }

    // May be called again within a test: it rewrites the settings and registers anew on the same
    // bridge, which is how a test changes the events file name.
    void start(const std::string& eventsFile) {
        const std::string path = settingsFolder.file("desktop_services.plist");
        std::ofstream(path) << analyticsSettings(eventsFile);
        ASSERT_TRUE(engine::registerDesktopServices(bridge, path));
    }
    std::string call(std::string_view method, const std::vector<std::string>& arguments = {}) {
        return bridge.call(analytics::kService, method, arguments);
    }

    engine::ManualClock clock{1700000000};
    testing_support::TempFolder settingsFolder, writable;
    // The writable folder is one level below the temporary one, so a name starting with ../ would
    // still land inside it, where a test can look. The scope needs the path of writable, which
    // must therefore be declared first.
    testing_support::WritableFolderScope writableScope{writable.path() + "/data"};
    NativeBridge bridge;
};

}  // namespace

TEST_F(DesktopAnalyticsTest, SessionAndEventsAreAppendedAsJsonLines) {
    call(analytics::kStartSession);
    clock.advanceWall(5);
    call(analytics::kLogEvent, {"shop_open"});
    call(analytics::kLogEvent, {"upgrade", "building", "mine", "level", "3"});
    call(analytics::kEndSession);
    EXPECT_EQ(
        linesOf(writable.file("data/events.jsonl")),
        (std::vector<std::string>{
            R"({"time":1700000000,"session":"start"})",
            R"({"time":1700000005,"event":"shop_open","params":{}})",
            R"({"time":1700000005,"event":"upgrade","params":{"building":"mine","level":"3"}})",
            R"({"time":1700000005,"session":"end"})",
        }));
}

TEST_F(DesktopAnalyticsTest, TextIsEscapedForJson) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The count of 9 keeps the nul inside the text, which would otherwise end there. The byte FF
    // is not valid UTF-8 and becomes the three bytes of U+FFFD, while the Cyrillic text passes
    // through unescaped.
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines\ttab\r", R"("two\nlines\ttab\r")"},
        {std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
        {"Танк", "\"Танк\""},
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""},
        {"</script>", R"("</script>")"},
    };
    for (const Case& c : cases)
        call(analytics::kLogEvent, {"e", "k", c.text});
    const std::vector<std::string> lines = linesOf(writable.file("data/events.jsonl"));
    // The loop below indexes lines by case, so a different count has to end the test here.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i],
                  R"({"time":1700000000,"event":"e","params":{"k":)" + cases[i].json + "}}");
    }
    // Where Python is installed, an independent parser reads each line too; a line it rejects
    // raises an error and gives a nonzero exit status.
    if (std::system("test -x /usr/bin/python3") == 0) {
        const std::string check =
            "/usr/bin/python3 -c 'import json, sys; "
            "[json.loads(line) for line in open(sys.argv[1], encoding=\"utf-8\")]' '" +
            writable.file("data/events.jsonl") + "'";
        EXPECT_EQ(std::system(check.c_str()), 0);
    }
}

TEST_F(DesktopAnalyticsTest, TheKeyIsNeverWrittenNorLogged) {
    testing_support::LogCapture log;
    call(analytics::kStartSession);
    call(analytics::kEndSession);
    call(analytics::kStartSession, {kKey});
    call(analytics::kStartSession, {"not-a-valid-key-SECRET"});
    call(analytics::kLogEvent, {"e", "dangling"});
    call(analytics::kEndSession);
    const std::string text = *engine::Files::readText(writable.file("data/events.jsonl"));
    EXPECT_EQ(text.find(kKey), std::string::npos);
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
    // The invalid key and the event with a key but no value each logged one line.
    EXPECT_EQ(log.lines.size(), 2u);
    // Two starts and two ends; the refused key and the dangling event add no line.
    EXPECT_EQ(linesOf(writable.file("data/events.jsonl")).size(), 4u);
}

TEST_F(DesktopAnalyticsTest, InvalidKeysStartNoSession) {
    // Each key breaks one rule: too short, small letters, a punctuation mark, and 21 characters
    // instead of 20.
    for (const char* key :
         {"SHORT", "lowercase0123456789a", "K3Y9ABCDEFGH12345XY!", "K3Y9ABCDEFGH12345XYZ0"}) {
        testing_support::LogCapture log;
        call(analytics::kStartSession, {key});
        EXPECT_EQ(log.lines.size(), 1u) << key;
    }
    EXPECT_FALSE(engine::Files::exists(writable.file("data/events.jsonl")));
}

TEST_F(DesktopAnalyticsTest, MalformedEventsAreNotWritten) {
    testing_support::LogCapture log;
    call(analytics::kLogEvent, {});
    call(analytics::kLogEvent, {""});
    call(analytics::kLogEvent, {"e", "key without value"});
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_FALSE(engine::Files::exists(writable.file("data/events.jsonl")));
    EXPECT_EQ(call("unknownMethod"), "");
}

TEST_F(DesktopAnalyticsTest, AnEventsFileNameOutsideTheWritableFolderIsIgnored) {
    // Taken literally this would be escaped.jsonl beside the data folder. The event goes to
    // analytics.jsonl instead, so it is not lost.
    start("../escaped.jsonl");
    call(analytics::kLogEvent, {"e"});
    EXPECT_FALSE(engine::Files::exists(writable.file("escaped.jsonl")));
    EXPECT_EQ(linesOf(writable.file("data/analytics.jsonl")).size(), 1u);
}

TEST_F(DesktopAnalyticsTest, AFullDiskIsNamedAsTheReasonALineWasNotWritten) {
    // Folder and file name together give /dev/full, a Linux device on which a write fails with
    // ENOSPC, so no real disk has to be filled.
    testing_support::WritableFolderScope device("/dev");
    start("full");
    testing_support::LogCapture log;
    call(analytics::kLogEvent, {"e"});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(std::strerror(ENOSPC)), std::string::npos) << log.lines[0];
}
