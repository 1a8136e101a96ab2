/*
 * Builds and takes down the world an AppTest runs in. SetUp settles the environment, the
 * singletons and the file folders before it starts the headless driver and installs the hooks, and
 * TearDown stops the driver first and then empties what the test filled. The file helpers write
 * into the temporary folder, which is searched before the built data, so a test's file stands in
 * for a built one of the same name.
 */
#include "app/AppTestSupport.h"

#include "app/GameHooks.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Plist.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"
#include "services/MusicManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"

namespace app_testing {

// Called from both SetUp and TearDown. A new singleton of the game belongs in this list, or its
// state carries over into the next test of the same process.
void deleteGameSingletons() {
    GameHooks::uninstall();
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    ProgressesManager::DeleteInstance();
    PowersManager::DeleteInstance();
    GameManager::DeleteInstance();
    MusicManager::DeleteInstance();
    SoundManager::DeleteInstance();
    ResourceManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

EnvironmentScope::EnvironmentScope(std::string name, std::optional<std::string> value)
    : name_(std::move(name)) {
    // Copied into a string at once, because setenv and unsetenv may invalidate the pointer getenv
    // gave. An unset variable leaves saved_ without a value, which differs from one set to an
    // empty text, so the destructor knows to unset it again.
    if (const char* saved = std::getenv(name_.c_str()))
        saved_ = saved;
    if (value) {
        ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

EnvironmentScope::~EnvironmentScope() {
    if (saved_) {
        ::setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

void AppTest::SetUp() {
    locale_ = std::make_unique<LocaleScope>("en_GB.UTF-8");
    deleteGameSingletons();
    engine::Files::instance().setWritableFolder(folder_.path() + "/");
    engine::Files::instance().setResourceFolders({folder_.path(), SV_RESOURCE_DIR});
    log = std::make_unique<testing_support::LogCapture>();
    driver = std::make_unique<engine::HeadlessDriver>();
    GameHooks::install();
}

// The wait for loads is an EXPECT, so a load that never arrives fails the test while the cleaning
// still runs to its end.
void AppTest::TearDown() {
    // Decoding threads use the driver's platform: let them finish first.
    EXPECT_TRUE(driver->stepUntilLoaded());
    driver.reset();
    deleteGameSingletons();
    engine::NativeBridge::instance().clear();
    // Work still queued for the game thread runs now, so that it does not turn up in the next
    // test.
    engine::GameThread::instance().runPending();
    engine::TextureCache::instance().removeAll();
    engine::SpriteFrameCache::instance().removeAll();
    engine::ReleasePool::current().drain();
    log.reset();
    engine::Files::instance().setResourceFolders({});
    locale_.reset();
}

// For "icons/star.png" this makes the folder icons and returns the full path; the file itself is
// not created.
std::string AppTest::file(const std::string& name) const {
    const std::filesystem::path path = folder_.file(name);
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

void AppTest::writeText(const std::string& name, const std::string& text) const {
    std::ofstream(file(name)) << text;
}

void AppTest::writePlist(const std::string& name, const engine::Dictionary& dictionary) const {
    // A failed ASSERT returns from this helper only: the test is marked as failed, but its body
    // carries on.
    ASSERT_TRUE(engine::plist::writeFile(dictionary, file(name)));
}

void AppTest::writeTextureList(const std::string& name, const Entries& textures,
                               std::optional<int> count, const Entries& sounds) const {
    auto pairs = [](const Entries& entries, const char* first) {
        engine::Array* array = engine::Array::create();
        for (const auto& [a, b] : entries) {
            engine::Dictionary* entry = engine::Dictionary::create();
            entry->set(first, a);
            entry->set("path", b);
            array->add(entry);
        }
        return array;
    };
    engine::RefPtr<engine::Dictionary> root = engine::Dictionary::create();
    // Two textures with no count given write 2. Sounds are not counted, and a given count is
    // written even when it disagrees with the list.
    root->set("count", count.value_or(static_cast<int>(textures.size())));
    root->set("textures", pairs(textures, "name"));
    root->set("sounds", pairs(sounds, "key"));
    writePlist(name, *root);
}

void AppTest::copyBuiltPicture(const std::string& builtPath, const std::string& name) const {
    // Without overwrite_existing, copying onto a name already used would throw.
    std::filesystem::copy_file(std::string(SV_RESOURCE_DIR) + "/" + builtPath, file(name),
                               std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::string> AppTest::logLinesWith(const std::string& part) const {
    std::vector<std::string> lines;
    for (const std::string& line : log->lines) {
        if (line.find(part) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

}  // namespace app_testing
