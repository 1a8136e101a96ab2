// Save export and import: a file that is not a save file this game can read is refused with a
// message naming the key, the value and the reason, and changes nothing; a good one replaces the
// progress and the earlier save file is kept aside under a name of its own.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GoodSave.h"
#include "ProfileFixture.h"
#include "app/SaveCommands.h"
#include "catalogue/PowersManager.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveTransfer.h"

namespace profile_test {
namespace {

// A file made from the good save with one text replaced, and what the refusal must say.
struct BadFile {
    const char* name;
    const char* replace;
    const char* with;
    // Looked for anywhere in the message, which also carries other text, such as the words that
    // nothing was changed.
    const char* says;
};

class SaveTransferTest : public ProfileFixture {
protected:
    // The check is made after the resources are set, since its ids are read from them. The text in
    // before is read back from the disk and not taken from the constant, so later comparisons are
    // byte for byte with the real file.
    void SetUp() override {
        ProfileFixture::SetUp();
        useResources({SV_RESOURCE_DIR});
        check = std::make_unique<SaveFileCheck>(SaveCommands::knownIds());
        writeSave(kGoodSave);
        before = readText(savePath());
    }

    // Undone in the reverse order of SetUp(): the check goes first, then the powers loaded for it,
    // and the fixture's own folder last.
    void TearDown() override {
        check.reset();
        PowersManager::DeleteInstance();
        ProfileFixture::TearDown();
    }

    // The file lies beside the save folder and not in it, so keptFiles() never counts it. The name
    // is fixed: a second call in one test overwrites the first file.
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
        // A directory is listed in no particular order, so the names are sorted to be compared
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // A pointer, because the check can be built only in SetUp(), once the resources are there, and
    // not together with the fixture.
    std::unique_ptr<SaveFileCheck> check;
    std::string before;
};

class SaveRefusalTest : public SaveTransferTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SaveRefusalTest, IsRefusedNamingTheProblemAndChangesNothing) {
    const BadFile& bad = GetParam();
    // One text differs from a save that is accepted, so the refusal must be about that text.
    const std::string path = importFile(plistText(replaced(kGoodSave, bad.replace, bad.with)));

    const SaveTransfer::Outcome outcome = SaveTransfer::importSave(path, *check);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(bad.says), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was changed"), std::string::npos) << outcome.message;
    EXPECT_EQ(readText(savePath()), before);
    // A refused import must not put a copy of the save aside either; the kept file belongs to an
    // import that goes through.
    EXPECT_TRUE(keptFiles().empty());
}

// Must match the good save letter for letter, since it is the text to be replaced. It also serves
// the successful import further down.
constexpr const char* kCoins = "<key>coins</key><string>1234</string>";
// The text runs on into the count key because an id of 1 can stand in several lists; the refusal
// expected for it names units[0].
constexpr const char* kFirstUnit = "<key>id</key><string>1</string><key>count</key>";

// Markup stays balanced when a section changes its type: the old opening tag is kept under another
// key, x or old_units, so the old closing tag still has a partner. The two large coin values fail
// differently: 2147483648 is read as a number and is one past the int, while twenty nines do not
// fit 64 bits and are not taken for a whole number at all.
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
    // A std::string and not a plain pointer, because one of the texts contains a zero byte and
    // would end there.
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

// The new entries go in front of the units already in the good save. They carry an id and nothing
// else, as the refusal expected is about how many there are.
std::string manyUnits(std::size_t count) {
    std::string units;
    for (std::size_t i = 0; i < count; ++i)
        units += "<dict><key>id</key><string>1</string></dict>";
    return replaced(kGoodSave, "<key>units</key><array>", "<key>units</key><array>" + units);
}

// The binary text gives its length, 12, since the zero byte after the first eight characters would
// otherwise cut it short. Two cases sit just past a limit: one byte more than kMaxFileSize, and
// kMaxEntries + 1 added units, which are 4097 before the save's own are counted.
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
    // The first path is the test's folder itself, which exists but is no regular file; the second
    // does not exist. Both must be refused by name.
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
    // The replacement carries a second key that the game does not know. The import accepts it, so
    // a save with extra keys is no reason for refusal.
    const std::string path = importFile(plistText(replaced(kGoodSave, kCoins,
                                                           "<key>coins</key><string>777</string>"
                                                           "<key>future_key</key><dict/>")));

    const SaveTransfer::Outcome first = SaveTransfer::importSave(path, *check);
    // Read between the two imports, because the second one moves this text aside and it is needed
    // for the comparison below.
    const std::string afterFirst = readText(savePath());
    const SaveTransfer::Outcome second = SaveTransfer::importSave(path, *check);

    ASSERT_TRUE(first.ok) << first.message;
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_NE(first.message.find("profile.plist.before-import"), std::string::npos);
    EXPECT_NE(second.message.find("profile.plist.before-import.1"), std::string::npos);
    // The exact list is needed: the shorter name is also found inside the longer one, so the two
    // message checks above cannot tell them apart.
    EXPECT_EQ(keptFiles(), (std::vector<std::string>{"profile.plist.before-import",
                                                     "profile.plist.before-import.1"}));
    // The save with 1234 coins went aside first. The one left by the first import, with 777, went
    // aside second under .1, and the first copy was not overwritten.
    EXPECT_EQ(readText(savePath() + ".before-import"), before);
    EXPECT_EQ(readText(savePath() + ".before-import.1"), afterFirst);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 777);
    EXPECT_EQ(ProfileManager::getInstance()->getGrid().size(), 1u);
    // The unknown key is gone from the new save, so the imported file was not simply copied over
    // the old one.
    EXPECT_EQ(readText(savePath()).find("future_key"), std::string::npos);
}

TEST_F(SaveTransferTest, ExportThenImportGivesBackTheSameProgress) {
    const std::string exported = folder + "/exported.plist";
    ASSERT_TRUE(SaveTransfer::exportSave(exported).ok);
    // Taken after the export, so it is the text that both the exported file and the save after the
    // import must equal.
    const std::string saved = readText(savePath());
    // Moves the progress away from the export, to 1734 coins and one more unit; without this, an
    // import that did nothing would pass. Deleting the manager then ends that progress's life in
    // memory before the import.
    ProfileManager::getInstance()->addCoins(500);
    ProfileManager::getInstance()->pushUnit(3);
    ProfileManager::DeleteInstance();

    const SaveTransfer::Outcome imported = SaveTransfer::importSave(exported, *check);

    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(readText(savePath()), saved);
    EXPECT_EQ(readText(exported), saved);
    // Back to 1234 and two units: the progress made after the export has been replaced, not added
    // to.
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 1234);
    EXPECT_EQ(ProfileManager::getInstance()->getUnits().size(), 2u);
}

TEST_F(SaveTransferTest, AnUnreadableSaveIsNotExportedAsANewPlayer) {
    // Cut off in the middle of a key, so it cannot be parsed.
    writeText(savePath(), "<plist><dict><key>user");
    const std::string exported = folder + "/exported.plist";

    const SaveTransfer::Outcome outcome = SaveTransfer::exportSave(exported);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("cannot be read"), std::string::npos) << outcome.message;
    EXPECT_FALSE(std::filesystem::exists(exported));
    // The broken file still stands under its own name. Loading a profile would have moved it
    // aside, so the export must find the problem without doing that.
    EXPECT_EQ(readText(savePath()), "<plist><dict><key>user");
}

TEST_F(SaveTransferTest, ASaveFromBeforeTheSettingsIsAccepted) {
    const std::string older = replaced(
        kGoodSave,
        "<key>music</key><string>1</string><key>sound</key><string>0</string><key>lang</key>"
        "<string>ru</string>",
        "");
    // The file is only checked, not imported. An accepted file gives a root; a refused one gives
    // none and says why in problem.
    const SaveFileCheck::Result result = check->checkFile(importFile(plistText(older)));
    EXPECT_TRUE(result.root) << result.problem;
}

// What may stand where an export is asked to write, made in the test's folder: the path to
// export to, what the refusal says, and whether what stood there is still as it was.
struct ExportTarget {
    const char* name;
    // Puts the obstacle in place and returns the path to export to. The folder comes as an
    // argument because a plain function pointer cannot capture it.
    std::string (*make)(const std::string& folder);
    const char* says;
    // Looks at the obstacle again after the refusal, each kind in its own way, since a pipe or a
    // folder has no text to compare.
    bool (*unchanged)(const std::string& folder);
};

class ExportRefusalTest : public SaveTransferTest,
                          public ::testing::WithParamInterface<ExportTarget> {};

TEST_P(ExportRefusalTest, IsRefusedSayingWhatStandsThereAndLeavesItAlone) {
    // The obstacle has to stand there before the export begins, as it is the export that must
    // notice it.
    const std::string path = GetParam().make(folder);

    const SaveTransfer::Outcome outcome = SaveTransfer::exportSave(path);

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find(GetParam().says), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was exported"), std::string::npos) << outcome.message;
    EXPECT_TRUE(GetParam().unchanged(folder));
    // An export that fails must leave the player's own save as it was, too.
    EXPECT_EQ(readText(savePath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ExportRefusalTest,
    ::testing::Values(
        ExportTarget{"SymbolicLink",
                     [](const std::string& folder) {
                         // The stream is a temporary, so the file is written and closed by the end
                         // of this statement.
                         std::ofstream(folder + "/kept.plist") << "kept";
                         std::filesystem::create_symlink(folder + "/kept.plist",
                                                         folder + "/link.plist");
                         return folder + "/link.plist";
                     },
                     "it is a symbolic link",
                     [](const std::string& folder) {
                         // Two ways of going wrong are covered: replacing the link with a file
                         // would fail the first half, and writing through it would change the text
                         // of the file it points to.
                         return std::filesystem::is_symlink(folder + "/link.plist") &&
                                engine::Files::readText(folder + "/kept.plist") == "kept";
                     }},
        ExportTarget{
            "NamedPipe",
            [](const std::string& folder) {
                // Opening a pipe for writing waits until someone reads from it, and nobody does
                // here. An export that opened the path before looking at what it is would hang the
                // test.
                mkfifo((folder + "/pipe").c_str(), 0600);
                return folder + "/pipe";
            },
            "it is a named pipe",
            [](const std::string& folder) { return std::filesystem::is_fifo(folder + "/pipe"); }},
        ExportTarget{
            "Folder",
            [](const std::string& folder) {
                // Left empty on purpose, so that anything the export drops inside shows up in the
                // check below.
                std::filesystem::create_directory(folder + "/out");
                return folder + "/out";
            },
            "it is a folder",
            [](const std::string& folder) { return std::filesystem::is_empty(folder + "/out"); }},
        ExportTarget{"MissingFolders",
                     [](const std::string& folder) { return folder + "/missing/deeper/out.plist"; },
                     "there is no folder",
                     [](const std::string& folder) {
                         // The uppermost missing folder is the one looked for: if the export had
                         // made any part of the path, this one would exist.
                         return !std::filesystem::exists(folder + "/missing");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, AnExportReplacesAnExistingRegularFile) {
    const std::string exported = folder + "/exported.plist";
    // Not a property list, so the parse below succeeds only if the old content is wholly gone.
    writeText(exported, "an older export");

    const SaveTransfer::Outcome outcome = SaveTransfer::exportSave(exported);

    EXPECT_TRUE(outcome.ok) << outcome.message;
    const auto root = engine::plist::readFile(exported);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->dictionaryValue("user")->stringValue("coins"), "1234");
}

// The laboratory's reinforcement (power 4) used up stays listed at 0, so its save imports.
TEST_F(SaveTransferTest, AnImprovedPowerUsedUpIsASaveFileTheGameCanRead) {
    // The replaced text ends at the type key, so the entry keeps its type of 1 while its id
    // becomes 4 and its count 0. The same count of 0 is refused for power 1 in the table of bad
    // files.
    const std::string path = importFile(plistText(replaced(
        kGoodSave,
        "<key>id</key><string>1</string><key>count</key><string>2</string><key>type</key>",
        "<key>id</key><string>4</string><key>count</key><string>0</string><key>type</key>")));

    const SaveTransfer::Outcome outcome = SaveTransfer::importSave(path, *check);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    // The used-up power is still the one found for type 1, with none left to use.
    EXPECT_EQ(ProfileManager::getInstance()->getPowerIdByType(1), 4);
    EXPECT_EQ(ProfileManager::getInstance()->countPower(1), 0);
}

TEST_F(SaveTransferTest, TheShippedStartingProfileIsASaveFileTheGameCanRead) {
    // Checked where it lies among the resources, without an import, so the save in the test's
    // folder plays no part.
    const SaveFileCheck::Result result =
        check->checkFile(std::string(SV_RESOURCE_DIR) + "/" + Profile::FILE_NAME);
    EXPECT_TRUE(result.root) << result.problem;
}

}  // namespace
}  // namespace profile_test
