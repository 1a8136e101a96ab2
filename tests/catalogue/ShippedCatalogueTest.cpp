/*
 * Holds the shipped catalogue folder to three demands: the catalogue check finds no problem in it,
 * the game's own loaders read it without logging, and a copy with one deliberate fault is reported
 * with the right file, entry and key. The loader tests switch the process-wide resource folders
 * and drop the singletons before and after each test, because both outlive a single test. The
 * fault tests never touch the shipped files: each Break row names a file, edits its parsed root in
 * a temporary copy, and gives a fragment that one of the reported problems must contain.
 */
#include <filesystem>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "catalogue/CatalogueCheck.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine_core/TestSupport.h"

namespace {

using catalogue_testing::checkCatalogue;

// SV_RESOURCE_DIR has to be defined for the compiler and expand to something a string can be built
// from.
const std::string kResources = SV_RESOURCE_DIR;

// Paths relative to the resource folder. The fault tests copy exactly these files, so a Break can
// only name a file from this list; for another name there would be nothing to read in the
// temporary folder.
const char* const kCatalogueFiles[] = {"game_units.plist",
                                       "barracks.plist",
                                       "mine.plist",
                                       "shop.plist",
                                       "labs.plist",
                                       "rally.plist",
                                       "experiance.plist",
                                       "game_purchase_items.plist",
                                       "game_powers.plist",
                                       "sounds/unit_sounds.plist",
                                       "desktop_services.plist"};

// Puts each entry on a line of its own for failure messages; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(ShippedCatalogue, PassesTheDesignersCheck) {
    const std::vector<std::string> problems = checkCatalogue(kResources);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The game's own loaders over the shipped folder.
class ShippedCatalogueLoad : public ::testing::Test {
protected:
    // The old folders are saved before they are replaced. The singletons are dropped after the
    // switch, so that the first getInstance() in a test loads from the shipped folder and not from
    // what an earlier test had set.
    void SetUp() override {
        saved_ = engine::Files::instance().resourceFolders();
        engine::Files::instance().setResourceFolders({kResources});
        GameManager::DeleteInstance();
        PowersManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
    }
    // Drops the instances filled from the shipped folder as well as restoring the folders; with
    // only one of the two, a later test could still see shipped data.
    void TearDown() override {
        GameManager::DeleteInstance();
        PowersManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders(saved_);
    }

private:
    std::vector<std::string> saved_;
};

// The capture starts before the first getInstance(), so that lines logged while the managers load
// are caught too.
TEST_F(ShippedCatalogueLoad, ReadsEveryFileWithoutALogLine) {
    testing_support::LogCapture log;
    GameManager* manager = GameManager::getInstance();
    EXPECT_FALSE(manager->getAllUnits().empty());
    EXPECT_NE(manager->getBarrackById(1), nullptr);
    EXPECT_NE(manager->getMineById(1), nullptr);
    EXPECT_NE(manager->getShopById(1), nullptr);
    EXPECT_NE(manager->getLabById(1), nullptr);
    EXPECT_NE(manager->getRallyById(1), nullptr);
    EXPECT_GE(manager->getExpsConfiguration().size(), 30u);
    EXPECT_FALSE(manager->getPurchaseItems().empty());
    EXPECT_EQ(PowersManager::getInstance()->getShopPowers().size(), 3u);
    // This comes last because it covers both managers: PowersManager is first asked for on the
    // line above. On failure the captured lines are printed.
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

// Collects the units that barracks levels unlock. Sets are used because several levels may unlock
// units of the same name or type, and only the different ones count.
TEST_F(ShippedCatalogueLoad, TrainsEightKindsOfEveryBehaviourAndFieldsTheKnownEnemies) {
    GameManager* manager = GameManager::getInstance();
    std::set<std::string> trained;
    std::set<std::string> behaviours;
    // The pointer declared in the condition ends the loop at the first id without a level, so
    // levels must be numbered from 1 without a gap; anything after a gap would not be visited.
    for (int id = 1; const Barrack* level = manager->getBarrackById(id); ++id) {
        const UnitInfo* unit = manager->getUnitById(level->getUnlockUnitId());
        ASSERT_NE(unit, nullptr) << "barracks level " << id;
        trained.insert(unit->getName());
        behaviours.insert(unit->getType());
    }
    EXPECT_GE(trained.size(), 8u);
    // Compares the whole set, so an additional behaviour fails the test just as a missing one
    // does.
    EXPECT_EQ(behaviours, (std::set<std::string>{"melee", "range", "bullet", "medic"}));
    std::set<std::string> names;
    for (const auto& unit : manager->getAllUnits())
        names.insert(unit->getName());
    // These names are looked up among all units, not only those the barracks unlock.
    for (const char* known : {"marine", "comando", "rmarine", "rcomando"}) {
        EXPECT_TRUE(names.count(known)) << known;
    }
}

// A copy of the shipped catalogue in a temporary folder, with one thing broken.
struct Break {
    const char* file;
    // Edits the parsed root in place; the test then writes that root back over the copied file.
    std::function<void(engine::Dictionary& root)> apply;
    const char* expected;  // a part of the message the check must give
};

// The index counts from 0 while the messages count entries from 1, so index 2 is "entry 3". The
// key must name an array and the element must be a dictionary, since neither pointer is tested
// before use.
engine::Dictionary& entry(engine::Dictionary& root, const char* key, std::size_t index) {
    return *root.arrayValue(key)->at(index).asDictionary();
}

class BrokenCatalogue : public ::testing::TestWithParam<Break> {};

TEST_P(BrokenCatalogue, IsReportedWithItsFileEntryAndKey) {
    const Break& broken = GetParam();
    testing_support::TempFolder folder;
    // copy_file does not create folders, so "sounds" has to exist before
    // "sounds/unit_sounds.plist" is copied.
    std::filesystem::create_directories(folder.file("sounds"));
    // The whole set is copied, not only the file to break, because entries refer to other files: a
    // barracks level, for example, names a unit id.
    for (const char* file : kCatalogueFiles) {
        std::filesystem::copy_file(kResources + "/" + file, folder.file(file));
    }
    engine::RefPtr<engine::Dictionary> root = engine::plist::readFile(folder.file(broken.file));
    // Stops here if the copy cannot be read, as the next step dereferences the root.
    ASSERT_NE(root, nullptr);
    broken.apply(*root);
    ASSERT_TRUE(engine::plist::writeFile(*root, folder.file(broken.file)));

    const std::vector<std::string> problems = checkCatalogue(folder.path());
    // One problem containing the fragment is enough; further problems caused by the same edit do
    // not fail the test.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.find(broken.expected) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected: " << broken.expected << "\ngot:\n" << joined(problems);
}

// The number after "entry" is the position in the file and the id in brackets is the entry's own.
// They can differ: units index 8 is reported as entry 9 with id 11, and labs index 3, once its id
// is set to 7, as entry 4 with id 7.
INSTANTIATE_TEST_SUITE_P(
    DataCheck, BrokenCatalogue,
    ::testing::Values(
        Break{"barracks.plist",
              [](engine::Dictionary& r) { entry(r, "barracks", 2).set("condition", "castle:2"); },
              "barracks.plist, entry 3 (id 3), key \"condition\": \"castle:2\" has an item of "
              "unknown kind \"castle\""},
        Break{"mine.plist",
              [](engine::Dictionary& r) {
                  // "level:2" has the required form and "mine_level" lacks the colon and number,
                  // so the message must single out the second item.
                  entry(r, "mines", 1).set("condition", "level:2,mine_level");
              },
              "mine.plist, entry 2 (id 2), key \"condition\": \"level:2,mine_level\": item "
              "\"mine_level\" needs the form kind:number"},
        Break{"mine.plist",
              [](engine::Dictionary& r) {
                  // Both items are well formed here; the fault is that no lab level 9 exists,
                  // which only a lookup in another file can show.
                  entry(r, "mines", 1).set("condition", "level:2,lab_level:9");
              },
              "mine.plist, entry 2 (id 2), key \"condition\": \"level:2,lab_level:9\" names "
              "lab_level 9, which does not exist"},
        Break{"rally.plist",
              [](engine::Dictionary& r) {
                  // Both items are well formed again, but the complaint is about the first one, so
                  // the order within a condition matters.
                  entry(r, "rally", 3).set("condition", "rally_level:3,level:8");
              },
              "rally.plist, entry 4 (id 4), key \"condition\": its first item has no message"},
        Break{"game_units.plist",
              [](engine::Dictionary& r) { entry(r, "units", 0).remove("health"); },
              "game_units.plist, entry 1 (id 1), key \"health\": missing"},
        Break{"game_units.plist",
              [](engine::Dictionary& r) { entry(r, "units", 1).set("speed_x", "fast"); },
              "game_units.plist, entry 2 (id 2), key \"speed_x\": \"fast\" is not a number"},
        Break{"game_units.plist",
              [](engine::Dictionary& r) { entry(r, "units", 8).set("health", "50"); },
              "game_units.plist, entry 9 (id 11), key \"health\": lower than in the kind it "
              "replaces"},
        Break{"game_units.plist",
              [](engine::Dictionary& r) { entry(r, "units", 0).set("name", "Marine Corps"); },
              "game_units.plist, entry 1 (id 1), key \"name\": \"Marine Corps\" cannot stem"},
        Break{"labs.plist", [](engine::Dictionary& r) { entry(r, "labs", 3).set("id", "7"); },
              "labs.plist, entry 4 (id 7), key \"id\": levels are numbered 1, 2, 3..."},
        Break{"shop.plist",
              [](engine::Dictionary& r) { entry(r, "shops", 2).set("upgrade_time", "1"); },
              "shop.plist, entry 3 (id 3), key \"upgrade_time\": must rise"},
        Break{"shop.plist",
              [](engine::Dictionary& r) { entry(r, "shops", 1).set("unlock_ability", "nuke"); },
              "shop.plist, entry 2 (id 2), key \"unlock_ability\""},
        Break{"barracks.plist",
              [](engine::Dictionary& r) { entry(r, "barracks", 0).set("unlock_unit_id", "99"); },
              "barracks.plist, entry 1 (id 1), key \"unlock_unit_id\""},
        Break{"experiance.plist",
              [](engine::Dictionary& r) { entry(r, "array", 4).set("exp", "10"); },
              "experiance.plist, entry 5 (level 5), key \"exp\": must rise"},
        Break{"game_purchase_items.plist",
              [](engine::Dictionary& r) {
                  entry(r, "items", 0).set("purchaseId", "diamonds_pack_9");
              },
              "game_purchase_items.plist, entry 1 (id 1), key \"purchaseId\""},
        Break{"game_powers.plist",
              [](engine::Dictionary& r) {
                  // The edit changes "duration", yet the report is expected under the key "name".
                  // Index 1 is entry 2 and has id 5.
                  entry(r, "powers", 1).dictionaryValue("description")->set("duration", "8");
              },
              "game_powers.plist, entry 2 (id 5), description, key \"name\": does no more"},
        Break{"game_powers.plist",
              [](engine::Dictionary& r) {
                  // The name inside this description has to be that of a unit, so an invented one
                  // must be reported.
                  entry(r, "powers", 3).dictionaryValue("description")->set("name", "ghost");
              },
              "game_powers.plist, entry 4 (id 1), description, key \"name\": \"ghost\" is no unit"},
        Break{"sounds/unit_sounds.plist",
              [](engine::Dictionary& r) { r.dictionaryValue("marine")->remove("die"); },
              "sounds/unit_sounds.plist, entry \"marine\", key \"die\""},
        Break{"sounds/unit_sounds.plist", [](engine::Dictionary& r) { r.remove("bomb"); },
              "sounds/unit_sounds.plist, entry \"bomb\", key \"bomb\": the unit kind has no "
              "sounds"}));

}  // namespace
