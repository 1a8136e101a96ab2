/*
 * Checks the built resource files themselves, with no game running: the texture and sound lists of
 * the screens, and the strings in both languages. The files are read straight from the build's
 * resource folder through the plist reader, so a failure here points at the data and not at a
 * manager. The list checks run once for each screen; the string checks compare the English and
 * Russian files with each other and with the keys named here.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/Resources.h"
#include "engine/core/Plist.h"

namespace {

// The folder comes from a macro that the build must define.
const std::string kBuilt = SV_RESOURCE_DIR;

// Takes a path relative to the resource folder. The callers check the result for null before they
// use it.
engine::RefPtr<engine::Dictionary> readBuilt(const std::string& name) {
    return engine::plist::readFile(kBuilt + "/" + name);
}

// The parameter is the part of the file name before "_scene_images.plist", so "main" reads
// main_scene_images.plist.
class ShippedTextureListTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedTextureListTest, CountsItsEntriesAndNamesBuiltFiles) {
    const auto list = readBuilt(std::string(GetParam()) + "_scene_images.plist");
    ASSERT_NE(list, nullptr);
    const engine::Array* textures = list->arrayValue("textures");
    ASSERT_NE(textures, nullptr);
    // The count is written in the file beside the entries, so adding or removing a texture means
    // changing both.
    EXPECT_EQ(list->intValue("count"), static_cast<int>(textures->size()));
    // Sounds are checked for their files too, although the count above covers the textures alone.
    for (const char* array : {"textures", "sounds"}) {
        for (const engine::Value& entry : *list->arrayValue(array)) {
            const std::string& path = entry.asDictionary()->stringValue("path");
            // Paths are relative to the resource folder. The path is printed on failure, so one
            // run names every missing file of the list.
            EXPECT_TRUE(std::filesystem::exists(kBuilt + "/" + path)) << path;
        }
    }
}

// A new screen with a list of its own has to be added here to be checked.
INSTANTIATE_TEST_SUITE_P(Screens, ShippedTextureListTest,
                         ::testing::Values("splash", "main", "levels_map", "battle", "rally"));

TEST(ShippedStrings, BothLanguagesGiveEveryKeyTheGameAsksFor) {
    const auto english = readBuilt("strings/en/strings.plist");
    const auto russian = readBuilt("strings/ru/strings.plist");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    // Compares the whole key lists, so a key added to one language only fails even if it is not
    // named below.
    EXPECT_EQ(english->keys(), russian->keys());
    // This list is kept by hand: a new string constant is covered by the checks below only once it
    // is added here.
    std::vector<std::string> asked = {Resources::STRING_EXIT,
                                      Resources::STRING_BATTLE_BEGIN,
                                      Resources::STRING_SHOP_ITEM_LOCK,
                                      Resources::STRING_RALLY_UNITS_ERROR,
                                      Resources::STRING_UNLOCKING,
                                      Resources::STRING_TRAINING_SLOTS,
                                      Resources::STRING_BOUGHT,
                                      Resources::STRING_SKIP,
                                      Resources::STRING_CONTINUE,
                                      Resources::STRING_TO_BATTLE,
                                      Resources::STRING_PLAY,
                                      Resources::STRING_COUNT_INFO,
                                      Resources::STRING_LEVEL_UP,
                                      Resources::STRING_BACK,
                                      Resources::STRING_BARRACK_UNIT_LOCK,
                                      Resources::STRING_TIME_INFO,
                                      Resources::STRING_PRICE_INFO,
                                      Resources::STRING_SPEED_INFO,
                                      Resources::STRING_HEALTH_INFO,
                                      Resources::STRING_ATTACK_INFO,
                                      Resources::STRING_WAREHOUSE,
                                      Resources::STRING_SHOP_INFO,
                                      Resources::STRING_UPGRADE_COMPLITED,
                                      Resources::STRING_ERROR_RESOURCES,
                                      Resources::STRING_CONDITION_BARRACK_ERROR,
                                      Resources::STRING_CONDITION_LEVEL_ERROR,
                                      Resources::STRING_DIMENSIONS,
                                      Resources::STRING_RALLY_INFO2,
                                      Resources::STRING_RALLY_INFO,
                                      Resources::STRING_EXPERIENCE_POINTS,
                                      Resources::STRING_HOLD_MAX,
                                      Resources::STRING_GOLD_PER_HOUR,
                                      Resources::STRING_MINE_INFO2,
                                      Resources::STRING_MINE_INFO,
                                      Resources::STRING_BARRACKS_INFO2,
                                      Resources::STRING_BARRACKS_INFO,
                                      Resources::STRING_CONFIRM_NO,
                                      Resources::STRING_CONFIRM_YES,
                                      Resources::STRING_CONFIRM_ARE_YOU_SHURE,
                                      Resources::STRING_CONFIRM_WAIT,
                                      Resources::STRING_ENEMY_ARMY,
                                      Resources::STRING_USER_ARMY,
                                      Resources::STRING_UNLOCKS,
                                      Resources::STRING_STAGE,
                                      Resources::STRING_TO_LEVEL,
                                      Resources::STRING_LEVELS,
                                      Resources::STRING_MINE,
                                      Resources::STRING_LAB,
                                      Resources::STRING_SHOP,
                                      Resources::STRING_RALLY,
                                      Resources::STRING_BARRACKS,
                                      Resources::STRING_UPGRADE,
                                      Resources::STRING_INSTANT};
    // These keys are not constants but are put together from a name and "_info": the power "flag"
    // asks for "flag_info".
    for (const char* power : {"reinforcement", "flag", "airstrike"})
        asked.push_back(std::string(power) + "_info");
    // Offers follow the same pattern, so "gold_bag" asks for "gold_bag_info". A new offer needs
    // its text in both languages and its name here.
    for (const char* offer :
         {"diamonds_handful", "diamonds_pouch", "diamonds_sack", "diamonds_chest", "diamonds_vault",
          "gold_purse", "gold_bag", "gold_crate", "gold_hoard"})
        asked.push_back(std::string(offer) + "_info");
    // Non-fatal checks with the key printed, so a single run lists every text that needs work.
    for (const std::string& key : asked) {
        EXPECT_FALSE(english->stringValue(key).empty()) << key;
        EXPECT_FALSE(russian->stringValue(key).empty()) << key;
        // Equal texts are taken as a line left untranslated. A word meant to be the same in both
        // languages would fail here.
        EXPECT_NE(english->stringValue(key), russian->stringValue(key)) << key;
    }
}

// A text with numbers filled in ("{1}", "{2}"...) has the same marks in both languages, so no
// number goes missing in translation.
TEST(ShippedStrings, BothLanguagesHaveTheSameNumberMarks) {
    const auto english = readBuilt("strings/en/strings.plist");
    const auto russian = readBuilt("strings/ru/strings.plist");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    // Gives the numbers of the marks in rising order, whatever their place or repetition. "{2} of
    // {1}" and "{1}: {2}" both give 1, 2, so a translation is free to change the word order.
    auto marks = [](const std::string& text) {
        std::vector<std::string> found;
        // Looks for {1} to {9}; a mark with a higher number would go unnoticed.
        for (int mark = 1; mark <= 9; ++mark) {
            if (text.find("{" + std::to_string(mark) + "}") != std::string::npos)
                found.push_back(std::to_string(mark));
        }
        return found;
    };
    // Walks the English keys only, which is enough as long as the test above holds the two key
    // lists equal.
    for (const std::string& key : english->keys())
        EXPECT_EQ(marks(english->stringValue(key)), marks(russian->stringValue(key))) << key;
}

}  // namespace
