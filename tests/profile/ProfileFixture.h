// A clean world for profile tests: a manual wall clock, a temporary writable folder, the test
// catalogue, captured log lines, and every singleton gone afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Ref.h"
#include "engine/native/NativeBridge.h"
#include "profile/BillingManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileStorage.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"

namespace profile_test {

// Gives each profile test its own clock, save folder, log and analytics record, and takes them
// away again afterwards. SetUp puts these in place before a test first asks for a manager, since
// the managers are singletons that read files when they are created. Tests write a save as plist
// text, let a Profile or the ProfileManager load it, and read the file back to see what was
// stored. TearDown deletes the managers while the folder and clock still stand, and removes the
// folder last.
inline const std::string kData = SV_TEST_DATA_DIR;

// Records every analytics event as its name followed by its key/value pairs.
class RecordingAnalytics : public engine::NativeService {
public:
    // Keeps a reference to the fixture's list, which must outlive the service; TearDown clears the
    // bridge before the fixture's members are destroyed.
    explicit RecordingAnalytics(std::vector<std::vector<std::string>>& events) : events_(events) {}
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        // Calls of other methods are answered with an empty string and leave no trace in the
        // events.
        if (method == engine::analytics::kLogEvent)
            events_.push_back(arguments);
        return std::string();
    }

private:
    std::vector<std::vector<std::string>>& events_;
};

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(&clock);
        // mkdtemp writes the unique name over the six X's, so the pattern must be a writable array
        // and not a string constant.
        char pattern[] = "/tmp/profile_test_XXXXXX";
        folder = mkdtemp(pattern);
        engine::Files::instance().setWritableFolder(folder + "/save");
        std::filesystem::create_directories(folder + "/save");
        useResources({kData + "/catalogue"});
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::NativeBridge::instance().registerService(
            std::string(engine::analytics::kService), std::make_unique<RecordingAnalytics>(events));
    }

    void TearDown() override {
        // Deleting the ProfileManager can write the save file, so the writable folder has to exist
        // until this is done.
        TrainingManager::DeleteInstance();
        ProgressesManager::DeleteInstance();
        ProfileManager::DeleteInstance();
        // The hook is static and outlives the manager. Left set, it could call a test's lambda
        // whose captured locals are gone.
        ProfileManager::setToastHook({});
        BillingManager::DeleteInstance();
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::NativeBridge::instance().clear();
        // Work still queued for the game thread is run now, so that it does not run in the next
        // test.
        engine::GameThread::instance().runPending();
        engine::ReleasePool::current().drain();
        engine::setLogSink({});
        engine::setClock(nullptr);
        engine::Files::instance().setResourceFolders({});
        std::filesystem::remove_all(folder);
    }

    void useResources(std::vector<std::string> folders) {
        engine::Files::instance().setResourceFolders(std::move(folders));
        // The catalogue singletons hold what they read from the old folders; deleting them makes
        // the next use read from the new ones. PowersManager is not among them, so a test that
        // uses it must delete it itself.
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
    }

    // Writes a save file whose root dictionary holds `body` (plist XML of keys and values).
    void writeSave(std::string_view body) const { writeText(savePath(), plistText(body)); }

    // The body is inserted as it stands, without escaping, so it must already be valid plist XML.
    static std::string plistText(std::string_view body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" +
               std::string(body) + "</dict>\n</plist>\n";
    }

    static void writeText(const std::string& path, const std::string& text) {
        // The unnamed stream is closed at the end of the statement, so the text is in the file
        // when the next line reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string readText(const std::string& path) {
        return engine::Files::readText(path).value_or("<missing>");
    }

    static std::string savePath() { return ProfileStorage::savePath(); }

    static engine::RefPtr<engine::Dictionary> readSave() {
        return engine::plist::readFile(savePath());
    }

    // Starts at 5000 seconds, the value that tests expect for a mine start time the save does not
    // give.
    engine::ManualClock clock{5000};
    std::string folder;
    std::vector<std::string> logLines;
    std::vector<std::vector<std::string>> events;
};

}  // namespace profile_test
