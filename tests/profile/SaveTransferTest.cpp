// Save export and import: a file that is not a save file this game can read is refused with a
// message naming the key, the value and the reason, and changes nothing; a good one replaces the
// progress and the earlier save file is kept aside under a name of its own.
#include <algorithm>
#include <filesystem>

#include "ProfileFixture.h"
#include "app/SaveCommands.h"
#include "catalogue/PowersManager.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveTransfer.h"

namespace profile_test {
namespace {

// A save file as the game writes one, with an entry in every section.
constexpr const char* kGoodSave = R"(
<key>user</key><dict>
  <key>name</key><string>user</string><key>level</key><string>3</string>
  <key>coins</key><string>1234</string><key>diamonds</key><string>7</string>
  <key>startTime</key><string>4000</string><key>level_notified</key><string>2</string>
  <key>battle_energy</key><string>0</string><key>battle_speed</key><string>2</string>
  <key>music</key><string>1</string><key>sound</key><string>0</string><key>lang</key><string>ru</string>
  <key>exp</key><string>50</string>
  <key>barrack_id</key><string>2</string><key>shop_id</key><string>1</string>
  <key>lab_id</key><string>1</string><key>mine_id</key><string>3</string>
  <key>rally_id</key><string>1</string>
</dict>
<key>units</key><array>
  <dict><key>id</key><string>1</string><key>count</key><string>0</string><key>post_id</key><string>0</string></dict>
  <dict><key>id</key><string>2</string><key>count</key><string>0</string><key>post_id</key><string>0</string></dict>
</array>
<key>trainings</key><array>
  <dict><key>build_id</key><string>3</string><key>type</key><string>1</string>
    <key>build_type</key><string>3</string><key>coins</key><string>100</string>
    <key>delay</key><string>60.5</string><key>start_time</key><string>4500</string>
    <key>unit_id</key><string>0</string><key>id</key><string>4</string></dict>
  <dict><key>build_id</key><string>0</string><key>type</key><string>0</string>
    <key>build_type</key><string>0</string><key>coins</key><string>20</string>
    <key>delay</key><string>30</string><key>start_time</key><string>4600</string>
    <key>unit_id</key><string>2</string><key>id</key><string>5</string></dict>
</array>
<key>grid</key><array>
  <dict><key>unit_id</key><string>1</string><key>x</key><string>2</string><key>y</key><string>1</string><key>post_unit_id</key><string>0</string></dict>
</array>
<key>powers</key><array>
  <dict><key>id</key><string>1</string><key>count</key><string>2</string><key>type</key><string>1</string></dict>
</array>
<key>opened_levels_group</key><array><dict><key>id</key><string>1</string></dict></array>
<key>levels</key><array><dict><key>id</key><string>2</string><key>stars</key><string>3</string></dict></array>
<key>units_can_by</key><array>
  <dict><key>unit_id</key><string>1</string><key>name_id</key><string>marine</string></dict>
</array>
<key>tutorials</key><array><dict><key>tutorial_id</key><string>1</string></dict></array>
)";

// A file made from the good save with one text replaced, and what the refusal must say.
struct BadFile {
    const char* name;
    const char* replace;
    const char* with;
    const char* says;
};

class SaveTransferTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        useResources({SV_RESOURCE_DIR});
        check = std::make_unique<SaveFileCheck>(SaveCommands::knownIds());
        writeSave(kGoodSave);
        before = readText(savePath());
    }

    void TearDown() override {
        check.reset();
        PowersManager::DeleteInstance();
        ProfileFixture::TearDown();
    }

    std::string importFile(const std::string& text) const {
        const std::string path = folder + "/import.plist";
        writeText(path, text);
        return path;
    }

    // Every file of the save folder but the save file itself.
    std::vector<std::string> keptFiles() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder + "/save")) {
            if (file.path().filename() != Profile::FILE_NAME)
                names.push_back(file.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<SaveFileCheck> check;
    std::string before;
};

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at == std::string::npos)
        ADD_FAILURE() << "the good save has no " << what;
    else
        text.replace(at, what.size(), with);
    return text;
}

class SaveRefusalTest : public SaveTransferTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SaveRefusalTest, IsRefusedNamingTheProblemAndChangesNothing) {
    const BadFile& bad = GetParam();
    const std::string path = importFile(plistText(replaced(kGoodSave, bad.replace, bad.with)));

    const SaveTransfer::Outcome outcome = SaveTransfer::importSave(path, *check);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(bad.says), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was changed"), std::string::npos) << outcome.message;
    EXPECT_EQ(readText(savePath()), before);
    EXPECT_TRUE(keptFiles().empty());
}

constexpr const char* kCoins = "<key>coins</key><string>1234</string>";
constexpr const char* kFirstUnit = "<key>id</key><string>1</string><key>count</key>";

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRefusalTest,
    ::testing::Values(
        BadFile{"CoinsNotANumber", kCoins, "<key>coins</key><string>lots</string>",
                "user.coins: \"lots\" is not a whole number"},
        BadFile{"CoinsBeyondTheInt", kCoins,
                "<key>coins</key><string>99999999999999999999</string>",
                "user.coins: \"99999999999999999999\" is not a whole number"},
        BadFile{"CoinsJustPastTheInt", kCoins, "<key>coins</key><string>2147483648</string>",
                "user.coins: 2147483648 is out of range"},
        BadFile{"CoinsADictionary", kCoins, "<key>coins</key><dict/>",
                "user.coins: is not a text value"},
        BadFile{"CoinsMissing", kCoins, "", "user.coins: is missing"},
        BadFile{"UserAnArray", "<key>user</key><dict>", "<key>user</key><array/><key>x</key><dict>",
                "user: is not a dictionary"},
        BadFile{"LevelZero", "<key>level</key><string>3</string>",
                "<key>level</key><string>0</string>", "user.level: 0 is out of range (1 to"},
        BadFile{"BarracksLevelUnknown", "<key>barrack_id</key><string>2</string>",
                "<key>barrack_id</key><string>99</string>",
                "user.barrack_id: 99 is not a level of building kind 1"},
        BadFile{"LevelNotifiedThree", "<key>level_notified</key><string>2</string>",
                "<key>level_notified</key><string>3</string>", "user.level_notified: 3"},
        BadFile{"BattleSpeedThree", "<key>battle_speed</key><string>2</string>",
                "<key>battle_speed</key><string>3</string>",
                "user.battle_speed: 3 is out of range (1 to 2)"},
        BadFile{"MusicTwo", "<key>music</key><string>1</string>",
                "<key>music</key><string>2</string>", "user.music: 2 is out of range (0 to 1)"},
        BadFile{"SoundInWords", "<key>sound</key><string>0</string>",
                "<key>sound</key><string>off</string>",
                "user.sound: \"off\" is not a whole number"},
        BadFile{"LanguageGerman", "<key>lang</key><string>ru</string>",
                "<key>lang</key><string>de</string>",
                "user.lang: \"de\" is not a language of the game (en or ru)"},
        BadFile{"LanguageADictionary", "<key>lang</key><string>ru</string>",
                "<key>lang</key><dict/>", "user.lang: is not a text value"},
        BadFile{"UnitsNotAnArray", "<key>units</key><array>",
                "<key>units</key><string>1</string><key>old_units</key><array>",
                "units: is not an array"},
        BadFile{"UnitKindUnknown", kFirstUnit, "<key>id</key><string>9999</string><key>count</key>",
                "units[0].id: 9999 is not a unit kind of the game"},
        BadFile{"UnitNotADictionary", "<key>units</key><array>",
                "<key>units</key><array><string>1</string>", "units[0]: is not a dictionary"},
        BadFile{"BuildJobOfAKindWithoutLevels", "<key>build_type</key><string>3</string>",
                "<key>build_type</key><string>4</string>",
                "trainings[0].build_type: 4 is not a building kind with levels"},
        BadFile{"JobDelayNotANumber", "<key>delay</key><string>60.5</string>",
                "<key>delay</key><string>nan</string>",
                "trainings[0].delay: \"nan\" is not a length of time"},
        BadFile{"JobOfAnUnknownUnit", "<key>unit_id</key><string>2</string><key>id</key>",
                "<key>unit_id</key><string>77</string><key>id</key>",
                "trainings[1].unit_id: 77 is not a unit kind"},
        BadFile{"GridCellOffTheGrid", "<key>x</key><string>2</string>",
                "<key>x</key><string>64</string>", "grid[0].x: 64 is out of range (0 to 63)"},
        BadFile{"PowerUnknown", "<key>id</key><string>1</string><key>count</key><string>2</string>",
                "<key>id</key><string>40</string><key>count</key><string>2</string>",
                "powers[0].id: 40 is not a power of the game"},
        BadFile{"PowerOfAnotherType", "<key>count</key><string>2</string><key>type</key><string>1",
                "<key>count</key><string>2</string><key>type</key><string>3",
                "powers[0].type: 3 is not the type of power 1"},
        BadFile{"PowerCountZero", "<key>count</key><string>2</string>",
                "<key>count</key><string>0</string>", "powers[0].count: 0 is out of range"},
        BadFile{"StageUnknown", "<key>id</key><string>2</string><key>stars</key>",
                "<key>id</key><string>500</string><key>stars</key>",
                "levels[0].id: 500 is not a stage of the campaign"},
        BadFile{"FourStars", "<key>stars</key><string>3</string>",
                "<key>stars</key><string>4</string>",
                "levels[0].stars: 4 is out of range (0 to 3)"},
        BadFile{"StageGroupUnknown",
                "<key>opened_levels_group</key><array><dict><key>id</key><string>1",
                "<key>opened_levels_group</key><array><dict><key>id</key><string>12",
                "opened_levels_group[0].id: 12 is not a stage group"},
        BadFile{"TutorialUnknown", "<key>tutorial_id</key><string>1</string>",
                "<key>tutorial_id</key><string>99</string>", "tutorials[0].tutorial_id: 99"},
        BadFile{"BuyableUnitNameUnknown", "<string>marine</string>", "<string>dragon</string>",
                "units_can_by[0].name_id: \"dragon\" is not the name of a unit kind"},
        BadFile{"TutorialsMissing",
                "<key>tutorials</key><array><dict><key>tutorial_id</key><string>1</string></dict>"
                "</array>",
                "", "tutorials: is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that are no property list at all, or too much of one.
struct ForeignFile {
    const char* name;
    std::string text;
    const char* says;
};

class ForeignFileTest : public SaveTransferTest,
                        public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(ForeignFileTest, IsRefusedAndChangesNothing) {
    const SaveTransfer::Outcome outcome =
        SaveTransfer::importSave(importFile(GetParam().text), *check);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(GetParam().says), std::string::npos) << outcome.message;
    EXPECT_EQ(readText(savePath()), before);
    EXPECT_TRUE(keptFiles().empty());
}

std::string manyUnits(std::size_t count) {
    std::string units;
    for (std::size_t i = 0; i < count; ++i)
        units += "<dict><key>id</key><string>1</string></dict>";
    return replaced(kGoodSave, "<key>units</key><array>", "<key>units</key><array>" + units);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignFileTest,
    ::testing::Values(ForeignFile{"Empty", "", "it is empty"},
                      ForeignFile{"Binary", std::string("bplist00\0\x01\x02\xff", 12),
                                  "not a property list with a dictionary at its root"},
                      ForeignFile{"Truncated", "<?xml version=\"1.0\"?><plist><dict><key>user",
                                  "not a property list"},
                      ForeignFile{"AnotherPropertyList",
                                  "<plist><dict><key>id</key><string>1</string></dict></plist>",
                                  "user: is missing"},
                      ForeignFile{"LargerThanASaveFile",
                                  std::string(SaveFileCheck::kMaxFileSize + 1, ' '), "larger than"},
                      ForeignFile{"TooManyUnits",
                                  "<plist><dict>" + manyUnits(SaveFileCheck::kMaxEntries + 1) +
                                      "</dict></plist>",
                                  "entries, more than 4096"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, AFolderOrAMissingFileIsRefused) {
    for (const std::string& path : {folder, folder + "/nothing-here.plist"}) {
        const SaveTransfer::Outcome outcome = SaveTransfer::importSave(path, *check);
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find(path + " is not a save file"), std::string::npos)
            << outcome.message;
    }
    EXPECT_EQ(readText(savePath()), before);
    EXPECT_TRUE(keptFiles().empty());
}

TEST_F(SaveTransferTest, AGoodFileReplacesTheProgressAndTheEarlierSavesAreKeptAside) {
    const std::string path = importFile(plistText(replaced(kGoodSave, kCoins,
                                                           "<key>coins</key><string>777</string>"
                                                           "<key>future_key</key><dict/>")));

    const SaveTransfer::Outcome first = SaveTransfer::importSave(path, *check);
    const std::string afterFirst = readText(savePath());
    const SaveTransfer::Outcome second = SaveTransfer::importSave(path, *check);

    ASSERT_TRUE(first.ok) << first.message;
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_NE(first.message.find("profile.plist.before-import"), std::string::npos);
    EXPECT_NE(second.message.find("profile.plist.before-import.1"), std::string::npos);
    EXPECT_EQ(keptFiles(), (std::vector<std::string>{"profile.plist.before-import",
                                                     "profile.plist.before-import.1"}));
    EXPECT_EQ(readText(savePath() + ".before-import"), before);
    EXPECT_EQ(readText(savePath() + ".before-import.1"), afterFirst);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 777);
    EXPECT_EQ(ProfileManager::getInstance()->getGrid().size(), 1u);
    EXPECT_EQ(readText(savePath()).find("future_key"), std::string::npos);
}

TEST_F(SaveTransferTest, ExportThenImportGivesBackTheSameProgress) {
    const std::string exported = folder + "/exported.plist";
    ASSERT_TRUE(SaveTransfer::exportSave(exported).ok);
    const std::string saved = readText(savePath());
    ProfileManager::getInstance()->addCoins(500);
    ProfileManager::getInstance()->pushUnit(3);
    ProfileManager::DeleteInstance();

    const SaveTransfer::Outcome imported = SaveTransfer::importSave(exported, *check);

    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(readText(savePath()), saved);
    EXPECT_EQ(readText(exported), saved);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 1234);
    EXPECT_EQ(ProfileManager::getInstance()->getUnits().size(), 2u);
}

TEST_F(SaveTransferTest, AnUnreadableSaveIsNotExportedAsANewPlayer) {
    writeText(savePath(), "<plist><dict><key>user");
    const std::string exported = folder + "/exported.plist";

    const SaveTransfer::Outcome outcome = SaveTransfer::exportSave(exported);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("cannot be read"), std::string::npos) << outcome.message;
    EXPECT_FALSE(std::filesystem::exists(exported));
    EXPECT_EQ(readText(savePath()), "<plist><dict><key>user");
}

TEST_F(SaveTransferTest, ASaveFromBeforeTheSettingsIsAccepted) {
    const std::string older = replaced(
        kGoodSave,
        "<key>music</key><string>1</string><key>sound</key><string>0</string><key>lang</key>"
        "<string>ru</string>",
        "");
    const SaveFileCheck::Result result = check->checkFile(importFile(plistText(older)));
    EXPECT_TRUE(result.root) << result.problem;
}

TEST_F(SaveTransferTest, TheShippedStartingProfileIsASaveFileTheGameCanRead) {
    const SaveFileCheck::Result result =
        check->checkFile(std::string(SV_RESOURCE_DIR) + "/" + Profile::FILE_NAME);
    EXPECT_TRUE(result.root) << result.problem;
}

}  // namespace
}  // namespace profile_test
