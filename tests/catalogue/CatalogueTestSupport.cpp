/*
 * Gives each catalogue test a private world: the fixture points the resource and writable folders
 * at a temporary folder, clears the catalogue's singletons, and undoes both afterwards. Tests
 * write their records with writeCatalogue() first and then ask a manager, which reads them from
 * that folder. The singletons and text sources are shared by the whole process, so they are
 * cleared on both sides of a test.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/PlayerProgress.h"
#include "catalogue/PowersManager.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "profile/ProfileManager.h"

namespace catalogue_testing {

namespace {

// The two sources are cleared as well as the singletons, since they are process-wide functions
// that would otherwise still answer in the next test. The pool is drained last, to let go of
// whatever the steps before left in it.
void deleteSingletons() {
    GameManager::DeleteInstance();
    PowersManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
    LocalisedStrings::setSource({});
    PlayerProgress::setSource({});
    engine::ReleasePool::current().drain();
}

// Releases what the tests left in the release pool, as the end of a frame would.
class DrainReleasePool : public ::testing::Environment {
public:
    void TearDown() override { engine::ReleasePool::current().drain(); }
};

// Registered during static initialisation, before main runs the tests. GoogleTest takes ownership
// of the environment, so it must not be deleted here; the variable exists only for the registering
// call.
[[maybe_unused]] ::testing::Environment* const drainAtExit =
    ::testing::AddGlobalTestEnvironment(new DrainReleasePool);

}  // namespace

engine::RefPtr<engine::Dictionary> dictionaryOf(const Record& record) {
    auto dictionary = engine::makeRef<engine::Dictionary>();
    for (const auto& [key, text] : record)
        dictionary->set(key, text);
    return dictionary;
}

// Returns nothing because ASSERT_TRUE needs a void function; a failed write is reported with the
// path.
void writeCatalogue(const std::string& path, const std::string& rootKey,
                    const std::vector<Record>& records) {
    auto entries = engine::makeRef<engine::Array>();
    for (const Record& record : records)
        entries->add(dictionaryOf(record));
    auto root = engine::makeRef<engine::Dictionary>();
    root->set(rootKey, entries);
    ASSERT_TRUE(engine::plist::writeFile(*root, path)) << path;
}

// The old folders are saved before they are replaced. The singletons go after the switch, so the
// next getInstance() reads from the temporary folder.
void CatalogueTest::SetUp() {
    ASSERT_FALSE(folder_.path().empty());
    engine::Files& files = engine::Files::instance();
    savedFolders_ = files.resourceFolders();
    savedWritable_ = files.writableFolder();
    files.setResourceFolders({folder_.path()});
    files.setWritableFolder(folder_.path());
    deleteSingletons();
    // What a player unlocks next is read from the profile, as the game does.
    PlayerProgress::setSource([] { return ProfileManager::getInstance()->getProfile(); });
}

// The singletons are destroyed before the folders come back, so none that holds this test's
// records lives on into the next one.
void CatalogueTest::TearDown() {
    deleteSingletons();
    engine::Files::instance().setResourceFolders(savedFolders_);
    engine::Files::instance().setWritableFolder(savedWritable_);
}

}  // namespace catalogue_testing
