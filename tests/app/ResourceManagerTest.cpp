/*
 * Checks how ResourceManager picks the language's files and how it counts a screen's textures from
 * the start of a load to its end. A typical test puts small files in place with the AppTest
 * helpers, starts a load with a RecordingListener, lets the pictures arrive through finishLoading,
 * then compares the listener's pairs, the log and the textures found by key. The pairs are loaded
 * count first, total second. Files have to be in place before the call that reads them, and the
 * managers are shared instances, so profile-based tests first empty the lists they count from.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/cache/TextureCache.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"

namespace {

using app_testing::AppTest;
using app_testing::RecordingListener;

using ResourceManagerTest = AppTest;

// One device locale with the language it must select and the texts and paths that follow from that
// language.
struct LanguageCase {
    const char* locale;
    ResourceManager::LENGUAGE language;
    const char* play;
    const char* font;
    const char* tutorial;
};

// WithParamInterface adds the parameter to a fixture that already derives from a test class;
// TestWithParam would bring in a second test base.
class DeviceLanguageTest : public AppTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(DeviceLanguageTest, PicksTheLanguageItsStringsFontAndTutorial) {
    const LanguageCase& expected = GetParam();
    // The locale is put in place before this test first asks for the manager, and the scope object
    // holds it until the test ends.
    app_testing::LocaleScope locale(expected.locale);
    ResourceManager* resources = ResourceManager::getInstance();
    EXPECT_EQ(resources->getCurrentLeng(), expected.language);
    EXPECT_EQ(resources->getString(Resources::STRING_PLAY), expected.play);
    EXPECT_EQ(GameManager::getInstance()->getCurrentFont(), expected.font);
    // The red font is the same in every row, so it is written here and not in the case.
    EXPECT_EQ(GameManager::getInstance()->getCurrentFontRed(), "fonts/vordanfontred.fnt");
    EXPECT_EQ(GameManager::getInstance()->getCurrentTutorialPath(), expected.tutorial);
}

// German stands for a language without texts of its own: de_DE must give the same English string,
// font and tutorial as en_US.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguageTest,
    ::testing::Values(LanguageCase{"ru_RU.UTF-8", ResourceManager::RUSSIAN, "Играть",
                                   Resources::FONT_RU, Resources::TUTORIAL_PATH_RU},
                      LanguageCase{"de_DE.UTF-8", ResourceManager::ENGLISH, "Play",
                                   Resources::FONT_EN, Resources::TUTORIAL_PATH_EN},
                      LanguageCase{"en_US.UTF-8", ResourceManager::ENGLISH, "Play",
                                   Resources::FONT_EN, Resources::TUTORIAL_PATH_EN}));

TEST_F(ResourceManagerTest, StringsFileIsReadOnceAndSurvivesTheCacheBeingEmptied) {
    // The text differs from the built file's "Play", so the answer shows which of the two files
    // was read.
    writeText("strings/en/strings.plist",
              R"(<plist version="1.0"><dict><key>play</key><string>Go</string></dict></plist>)");
    ResourceManager* resources = ResourceManager::getInstance();
    EXPECT_EQ(resources->getString("play"), "Go");
    // With the file gone, a second "Go" can come only from what was kept in memory.
    std::filesystem::remove(file("strings/en/strings.plist"));
    EXPECT_EQ(resources->getString("play"), "Go");
    // An unknown key gives empty text, so a caller can show the result without a check.
    EXPECT_EQ(resources->getString("no_such_key"), "");
    // A change of screen empties the cache: the built file is found again.
    DictionaryCache::DeleteInstance();
    EXPECT_EQ(resources->getString("play"), "Play");
}

TEST_F(ResourceManagerTest, MissingStringsFileLogsAndGivesEmptyText) {
    // The resource folders are replaced by one that this test never creates, so the built strings
    // cannot be found either.
    engine::Files::instance().setResourceFolders({file("nothing")});
    EXPECT_EQ(ResourceManager::getInstance()->getString("play"), "");
    EXPECT_EQ(logLinesWith("ERROR: Can't find string resourses").size(), 1u);
}

TEST_F(ResourceManagerTest, ListLoadsEveryTextureReportsEachAndEndsWithBothCountersAtZero) {
    RecordingListener listener;
    ResourceManager* resources = ResourceManager::getInstance();
    // The listener is passed by address and must outlive the load; as a local declared first, it
    // lives to the end of the test.
    resources->addTexturesConfig("splash_scene_images.plist", &listener);
    // The total is known as soon as the call returns, while the loaded count stays at 0 because
    // pictures arrive only during finishLoading.
    EXPECT_EQ(resources->getTotal(), 7);
    EXPECT_EQ(resources->getLoaded(), 0);
    // The log puts the total first and the loaded count second, the reverse of the pairs given to
    // the listener.
    EXPECT_EQ(logLinesWith("Load count textures = 7 of 0").size(), 1u);
    EXPECT_EQ(logLinesWith("Load name = play_btn, path = splash/play_btn.png").size(), 1u);
    finishLoading();
    // One report for each texture, with the total fixed at 7 throughout; the pair with equal
    // numbers marks the end of the load.
    EXPECT_EQ(listener.reports, (std::vector<std::pair<int, int>>{
                                    {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}));
    // Both counters go back to zero after the last report, so the next load does not start from
    // old numbers.
    EXPECT_EQ(resources->getTotal(), 0);
    EXPECT_EQ(resources->getLoaded(), 0);
    // A fatal check, because the next line reads the width through this pointer.
    ASSERT_NE(resources->getTexture(Resources::SPLASH_PLAY_BTN), nullptr);
    EXPECT_EQ(resources->getTexture(Resources::SPLASH_PLAY_BTN)->pixelWidth(), 300);
}

TEST_F(ResourceManagerTest, MissingFileInAListIsNamedInTheLogAndStillCounted) {
    // The first path is a built picture and the second has no file, so one entry of two fails.
    writeTextureList("splash_scene_images.plist",
                     {{"logo", "splash/logo.png"}, {"gone", "splash/gone.png"}});
    RecordingListener listener;
    ResourceManager* resources = ResourceManager::getInstance();
    resources->addTexturesConfig("splash_scene_images.plist", &listener);
    finishLoading();
    // Fatal on a wrong size, since back() needs a list that is not empty.
    ASSERT_EQ(listener.reports.size(), 2u);
    // The missing picture still counts as loaded. If it did not, the count would stop at 1 of 2
    // and a screen waiting for the end would never open.
    EXPECT_EQ(listener.reports.back(), std::make_pair(2, 2));
    EXPECT_EQ(logLinesWith("Texture file splash/gone.png for key gone not found").size(), 1u);
    EXPECT_EQ(resources->getTexture("gone"), nullptr);
    EXPECT_EQ(logLinesWith("Texture with key - gone not found").size(), 1u);
    EXPECT_NE(resources->getTexture("logo"), nullptr);
}

TEST_F(ResourceManagerTest, CountThatDisagreesWithTheEntriesIsLoggedAndTheEntriesAreAwaited) {
    // The last argument is the count written into the list: 4, against a single entry.
    writeTextureList("splash_scene_images.plist", {{"logo", "splash/logo.png"}}, 4);
    RecordingListener listener;
    ResourceManager::getInstance()->addTexturesConfig("splash_scene_images.plist", &listener);
    finishLoading();
    // The total follows the entries, not the written count. With a total of 4 the single arrival
    // would give {1, 4} and the load would never complete.
    EXPECT_EQ(listener.reports, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(logLinesWith("counts 4 textures but lists 1").size(), 1u);
}

TEST_F(ResourceManagerTest, ListThatCannotBeReadCompletesAtOnce) {
    RecordingListener listener;
    ResourceManager::getInstance()->addTexturesConfig("nowhere_scene_images.plist", &listener);
    // There is no finishLoading here, so the report must come from inside addTexturesConfig. Its
    // pair {0, 0} has equal numbers, which is the same sign of completion as {7, 7} in a full
    // list.
    EXPECT_EQ(listener.reports, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(logLinesWith("Dict nowhere_scene_images.plist not found").size(), 1u);
}

TEST_F(ResourceManagerTest, NewLoadingForgetsThePreviousScreensTexturesAndLateArrivals) {
    RecordingListener first;
    RecordingListener second;
    ResourceManager* resources = ResourceManager::getInstance();
    resources->addTexturesConfig("splash_scene_images.plist", &first);
    // The second load starts before finishLoading, so the seven splash textures are still on their
    // way when their screen is replaced.
    resources->addTexturesConfig("levels_map_scene_images.plist", &second);
    finishLoading();
    // The replaced listener hears nothing, not even about pictures that arrive afterwards; its
    // screen may no longer exist by then.
    EXPECT_TRUE(first.reports.empty());
    // The total is 24, the second list's own count, and not 24 + 7: arrivals of the dropped load
    // are not added.
    EXPECT_EQ(second.reports.back(), std::make_pair(24, 24));
    EXPECT_EQ(resources->getTexture(Resources::SPLASH_LOGO), nullptr);
    EXPECT_NE(resources->getTexture(Resources::LEVELS_MAP_LEVEL_STAR), nullptr);
}

TEST_F(ResourceManagerTest, MainLoaderCountsEverySoldierOfAKnownKind) {
    const auto& kinds = GameManager::getInstance()->getAllUnits();
    // The test needs two different kinds, and the indexing below relies on both being there.
    ASSERT_GE(kinds.size(), 2u);
    ProfileManager* profile = ProfileManager::getInstance();
    // Units the profile already has would add to the total, so the list is emptied first.
    profile->removeAllUnits();
    // Of the four units pushed here, two are of the first kind, one is of the second and one has
    // an unknown id. That leaves three to count.
    profile->pushUnit(kinds[0]->getId());
    profile->pushUnit(kinds[1]->getId());
    profile->pushUnit(kinds[0]->getId());
    profile->pushUnit(987654);  // not in the catalogue: skipped
    RecordingListener listener;
    ResourceManager* resources = ResourceManager::getInstance();
    // The shipped list's own textures, then one picture for each soldier of a known kind.
    const int listed = static_cast<int>(DictionaryCache::getInstance()
                                            ->getDictionary("main_scene_images.plist")
                                            ->arrayValue("textures")
                                            ->size());
    // The expected base was read from the list itself, so textures can be added to it without
    // changing this test.
    resources->loadMainResources("main_scene_images.plist", &listener);
    // The extra pictures go by soldier and not by kind: two of the first kind and one of the
    // second make 3, where counting kinds would make 2.
    EXPECT_EQ(resources->getTotal(), listed + 3);
    const std::string unitLine = "Load name = " + kinds[0]->getName() + ", path = unit_image/" +
                                 kinds[0]->getName() + ".png";
    // The first kind was pushed twice, so its picture is announced twice under the same name and
    // path.
    EXPECT_EQ(logLinesWith(unitLine).size(), 2u);
    finishLoading();
    EXPECT_EQ(listener.reports.back(), std::make_pair(listed + 3, listed + 3));
    EXPECT_EQ(resources->getTotal(), 0);
    EXPECT_EQ(resources->getLoaded(), 0);
}

TEST_F(ResourceManagerTest, UnitSheetArrivingFillsTheSpriteFramesOnce) {
    // A built icon stands in for the unit's sheet; what matters is the path it is found under.
    copyBuiltPicture("icons/star.png", "unit_image/scout.png");
    // The frame file shares its base name, scout, with the picture and holds one frame of 8 by 8.
    writeText("unit_animation/scout.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
        <key>scout_stay0001.png</key><dict><key>x</key><string>0</string><key>y</key>
        <string>0</string><key>w</key><string>8</string><key>h</key><string>8</string></dict>
        </dict></dict></plist>)");
    // With an empty list the load has nothing to wait for, so the arrivals can be played by hand
    // through loadedTexture.
    writeTextureList("main_scene_images.plist", {});
    ResourceManager* resources = ResourceManager::getInstance();
    RecordingListener listener;
    resources->addTexturesConfig("main_scene_images.plist", &listener);
    // The key is "frames:" followed by the unit's name. That name leads to
    // unit_animation/scout.plist, which is read when the sheet arrives.
    resources->loadedTexture(engine::TextureCache::instance().addImage("unit_image/scout.png"),
                             "frames:scout");
    // The same sheet arrives again under the same key, as it would for a second unit of that kind.
    resources->loadedTexture(engine::TextureCache::instance().addImage("unit_image/scout.png"),
                             "frames:scout");
    // One log line for two arrivals: the second finds the frames already filled and does not read
    // the file again.
    EXPECT_EQ(logLinesWith("Load sprite cache unit_animation/scout.plist").size(), 1u);
    EXPECT_EQ(resources->getTexturePath("frames:scout"), "unit_image/scout.png");
}

TEST_F(ResourceManagerTest, CampaignMapLoadsItsPictureAndTheRoadOfTheOpenGroups) {
    // The map's path is named in the config below, but the road's is not: its number, 4, has to
    // follow from the groups that are open.
    copyBuiltPicture("icons/star.png", "mainmenu/levels_map/map.png");
    copyBuiltPicture("icons/coin.png", "mainmenu/levels_map/map_p4.png");
    // Group 1 has no condition, groups 2 to 4 ask for level 1 and group 5 for level 99. The first
    // four are open, so the road picture is map_p4.png.
    writeText("mainmenu/levels_map/map_config.plist", R"(<plist version="1.0"><dict>
        <key>map_image_path</key><string>mainmenu/levels_map/map.png</string>
        <key>items</key><array>
          <dict><key>id</key><string>1</string></dict>
          <dict><key>id</key><string>2</string><key>condition</key><string>level:1</string></dict>
          <dict><key>id</key><string>3</string><key>condition</key><string>level:1</string></dict>
          <dict><key>id</key><string>4</string><key>condition</key><string>level:1</string></dict>
          <dict><key>id</key><string>5</string><key>condition</key><string>level:99</string></dict>
        </array></dict></plist>)");
    RecordingListener listener;
    ResourceManager* resources = ResourceManager::getInstance();
    resources->loadLevelsMap("levels_map_scene_images.plist", &listener);
    // The 24 textures of the shipped list, then the map picture and one road picture.
    EXPECT_EQ(resources->getTotal(), 24 + 2);
    finishLoading();
    EXPECT_EQ(listener.reports.back(), std::make_pair(26, 26));
    EXPECT_EQ(resources->getTexturePath(Resources::LEVELS_MAP), "mainmenu/levels_map/map.png");
    EXPECT_EQ(resources->getTexturePath(Resources::LEVELS_ROAD_IMAGE),
              "mainmenu/levels_map/map_p4.png");
}

// The slots come from the stage's army file, and the loader follows two links to reach them:
// stage.plist names enemy.plist, which lists the units.
TEST_F(ResourceManagerTest, BattleLoaderExpectsTheFieldAndTwoPicturesPerSlot) {
    writeText("stage.plist", R"(<plist version="1.0"><dict>
        <key>background</key><string>splash/background.png</string>
        <key>npc_army</key><string>enemy.plist</string></dict></plist>)");
    // Two slots: a marine without a bullet of its own and a tank whose bullet is named bomb.
    writeText("enemy.plist", R"(<plist version="1.0"><dict><key>units</key><array>
        <dict><key>units_icon</key><string>icons/star.png</string>
          <key>unit</key><dict><key>name</key><string>marine</string></dict></dict>
        <dict><key>units_icon</key><string>icons/coin.png</string>
          <key>unit</key><dict><key>name</key><string>tank</string>
          <key>bullet</key><dict><key>name</key><string>bomb</string></dict></dict></dict>
        </array></dict></plist>)");
    ProfileManager* profile = ProfileManager::getInstance();
    // The player's grid and powers could bring pictures of their own, so both are emptied and only
    // the enemy's two slots remain.
    profile->clearGrid();
    // The loop ends only because getPowers gives access to the profile's own list; on a copy,
    // pop_back would change nothing.
    while (!profile->getPowers().empty())
        profile->getPowers().pop_back();
    RecordingListener listener;
    ResourceManager* resources = ResourceManager::getInstance();
    // The shipped list's own textures, then the field and two pictures for each of two slots.
    const int listed = static_cast<int>(DictionaryCache::getInstance()
                                            ->getDictionary("battle_scene_images.plist")
                                            ->arrayValue("textures")
                                            ->size());
    resources->loadBattleConfigs("battle_scene_images.plist", "stage.plist", &listener);
    // One battlefield and two pictures for each of two slots: 1 + 2 * 2 = 5 beyond the list.
    EXPECT_EQ(resources->getTotal(), listed + 1 + 2 * 2);
    finishLoading();
    EXPECT_EQ(listener.reports.back(), std::make_pair(listed + 5, listed + 5));
    // A slot's icon is stored with its own path as the key.
    EXPECT_EQ(resources->getTexturePath("icons/coin.png"), "icons/coin.png");
    std::vector<std::string> soundKeys;
    for (const auto& sound : SoundManager::getInstance()->getSounds())
        soundKeys.push_back(sound.key);
    // Sounds are loaded by unit name and also by bullet name: "bomb_die" can come only from the
    // tank's bullet.
    for (const char* key : {"marine_attack", "bomb_die", "tank_run"})
        EXPECT_NE(std::find(soundKeys.begin(), soundKeys.end(), key), soundKeys.end()) << key;
}

}  // namespace
