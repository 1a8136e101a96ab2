// Writing the save file: every section in its order, and a save file that is never lost.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ProfileFixture.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/Training.h"

namespace profile_test {
namespace {

using ProfileSave = ProfileFixture;

// A full disk while alive: writes past a few bytes fail.
class FullDisk {
public:
    // Ignoring SIGXFSZ comes first, because its default action ends the process. With the signal
    // ignored, a write past the limit fails with an error that the saving code can see and report.
    FullDisk() : previous_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 64 bytes; the hard limit stays as it was, since a process
        // without privileges cannot raise a lowered hard limit again. Any save in these tests is
        // longer than 64 bytes, so writing one breaks off early.
        const rlimit tiny{64, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The undoing runs in reverse: the limit goes back before the signal handling, so there is no
    // moment when the tiny limit holds and the signal could still end the test run.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        signal(SIGXFSZ, previous_);
    }
    // Each object restores the state it found; a copy would restore it a second time, perhaps in
    // the middle of another object's life.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t previous_;
    rlimit limit_{};
};

// A save of every section, written as the game writes it.
const char* const kFullSave = R"(
<key>user</key><dict>
  <key>name</key><string>user</string><key>level</key><string>4</string>
  <key>coins</key><string>20</string><key>diamonds</key><string>7</string>
  <key>startTime</key><string>1700000000</string><key>level_notified</key><string>1</string>
  <key>battle_energy</key><string>35</string><key>battle_speed</key><string>2</string>
  <key>music</key><string>0</string><key>sound</key><string>1</string><key>lang</key><string>ru</string>
  <key>exp</key><string>12</string>
  <key>barrack_id</key><string>2</string><key>shop_id</key><string>1</string>
  <key>lab_id</key><string>0</string><key>mine_id</key><string>3</string>
  <key>rally_id</key><string>1</string>
</dict>
<key>units</key><array>
  <dict><key>id</key><string>1</string><key>count</key><string>0</string><key>post_id</key><string>0</string></dict>
  <dict><key>id</key><string>1</string><key>count</key><string>2</string><key>post_id</key><string>1</string></dict>
</array>
<key>trainings</key><array>
  <dict><key>build_id</key><string>0</string><key>type</key><string>0</string><key>build_type</key><string>1</string>
    <key>coins</key><string>15</string><key>delay</key><string>59.9</string><key>start_time</key><string>1700000100</string>
    <key>unit_id</key><string>2</string><key>id</key><string>1</string></dict>
  <dict><key>build_id</key><string>0</string><key>type</key><string>1</string><key>build_type</key><string>3</string>
    <key>coins</key><string>100</string><key>delay</key><string>600</string><key>start_time</key><string>1700000050</string>
    <key>unit_id</key><string>0</string><key>id</key><string>1</string></dict>
</array>
<key>grid</key><array>
  <dict><key>unit_id</key><string>1</string><key>x</key><string>2</string><key>y</key><string>0</string><key>post_unit_id</key><string>1</string></dict>
</array>
<key>powers</key><array>
  <dict><key>id</key><string>11</string><key>count</key><string>2</string><key>type</key><string>3</string></dict>
</array>
<key>opened_levels_group</key><array><dict><key>id</key><string>1</string></dict><dict><key>id</key><string>2</string></dict></array>
<key>levels</key><array><dict><key>id</key><string>7</string><key>stars</key><string>3</string></dict></array>
<key>units_can_by</key><array><dict><key>unit_id</key><string>1</string><key>name_id</key><string>swordsman</string></dict></array>
<key>tutorials</key><array><dict><key>tutorial_id</key><string>1</string></dict><dict><key>tutorial_id</key><string>4</string></dict></array>
)";

TEST_F(ProfileSave, SaveWritesBackWhatWasReadInTheSameOrder) {
    writeSave(kFullSave);
    // Parsed before any profile exists, because saving overwrites this same file and the
    // comparison needs what stood there first.
    const auto original = readSave();
    ASSERT_TRUE(original);
    {
        Profile profile;
        ASSERT_TRUE(profile.saveToSd());
    }
    const auto saved = readSave();
    ASSERT_TRUE(saved);
    // The order of the keys gets its own checks, first for the sections at the root and then
    // inside the user section; the comparison of whole trees comes last and prints the saved text
    // when it fails.
    EXPECT_EQ(saved->keys(), original->keys());
    EXPECT_EQ(saved->dictionaryValue("user")->keys(), original->dictionaryValue("user")->keys());
    EXPECT_TRUE(*saved == *original) << readText(savePath());
}

TEST_F(ProfileSave, SaveThenLoadGivesTheSameProfile) {
    writeSave(kFullSave);
    {
        // There is no call to saveToSd() in this block: the changes reach the file when the
        // profile goes out of scope, so the second profile must be made after the closing brace.
        Profile profile;
        profile.setCoins(321);
        // The job with type 0 is the one found in getUnitTrainings(), and its delay was 59.9. The
        // new value, 12.5, has an exact binary form, so writing it as text and reading it back
        // loses nothing.
        profile.getUnitTrainings()[0]->setDelay(12.5f);
        profile.getCompletedTutorials().push_back(9);
        profile.setSoundOn(false);
        profile.setLanguage("en");
    }
    Profile again;
    EXPECT_FALSE(again.isMusicOn());
    EXPECT_FALSE(again.isSoundOn());
    EXPECT_EQ(again.getLanguage(), "en");
    EXPECT_EQ(again.getCoins(), 321);
    EXPECT_EQ(again.getName(), "user");
    EXPECT_EQ(again.getLevel(), 4);
    EXPECT_EQ(again.getBattleEnergy(), 35);
    EXPECT_EQ(again.getBuildId(MapBuildConfig::MINE), 3);
    EXPECT_FLOAT_EQ(again.getUnitTrainings()[0]->getDelay(), 12.5f);
    // The job with type 1 lands in the other list, so it is at index 0 here although it is the
    // second entry of the section. Its build_type of 3 must come back as the mine.
    EXPECT_EQ(again.getBuildTrainings()[0]->getBuildType(), MapBuildConfig::MINE);
    EXPECT_EQ(again.getGrid().size(), 1u);
    EXPECT_EQ(again.getPowers()[0]->id, 11);
    EXPECT_EQ(again.getLevels()[0]->stars, 3);
    // 1 and 4 come from the file and 9 was pushed before the save, so both the old entries and
    // their order must survive.
    EXPECT_EQ(again.getCompletedTutorials(), (std::vector<int>{1, 4, 9}));
}

TEST_F(ProfileSave, PythonPlistlibReadsTheSavedProfileAsTheGameDoes) {
    // The test depends on a program outside the build, so a machine without it skips the test and
    // does not fail it.
    if (access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    writeSave(kFullSave);
    {
        Profile profile;
        ASSERT_TRUE(profile.saveToSd());
    }
    // plistlib reads the save and writes what it read, keys in the order it found them.
    const std::string copy = folder + "/plistlib.plist";
    // Both paths are passed as arguments inside single quotes, so spaces in them do no harm, but a
    // single quote in the folder's name would break the command. plistlib sorts keys unless told
    // otherwise, hence sort_keys=False.
    const std::string command =
        "/usr/bin/python3 -c 'import plistlib, sys; plistlib.dump(plistlib.load(open(sys.argv[1], "
        "\"rb\")), open(sys.argv[2], \"wb\"), sort_keys=False)' '" +
        savePath() + "' '" + copy + "'";
    // Python ends with a non-zero status when plistlib throws, so a save it cannot parse fails
    // here, before the copy is looked at.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto ours = readSave();
    const auto theirs = engine::plist::readFile(copy);
    ASSERT_TRUE(ours);
    ASSERT_TRUE(theirs) << readText(copy);
    EXPECT_TRUE(*theirs == *ours) << readText(copy);
}

// Saves from before the settings window have no switches: music and sound on, and no language
// chosen (the system's is shown); nor does the game write a language the player never chose.
TEST_F(ProfileSave, ASaveWithoutTheSettingsHasMusicAndSoundOnAndNoLanguageChosen) {
    writeSave("<key>user</key><dict><key>level</key><string>2</string></dict>");
    {
        Profile profile;
        EXPECT_TRUE(profile.isMusicOn());
        EXPECT_TRUE(profile.isSoundOn());
        EXPECT_EQ(profile.getLanguage(), "");
    }
    // Read after the block, when the profile has gone and written its file: the switches the old
    // save lacked are now there with their defaults.
    const auto saved = readSave();
    ASSERT_TRUE(saved);
    const engine::Dictionary* user = saved->dictionaryValue("user");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->stringValue("music"), "1");
    EXPECT_EQ(user->stringValue("sound"), "1");
    // The key itself must be absent; an empty language written to the file would fail this check.
    EXPECT_FALSE(user->contains("lang"));
}

// A hand-edited file: only "0" switches off, and only "en" and "ru" are languages.
TEST_F(ProfileSave, OnlyAZeroSwitchesOffAndOnlyKnownLanguagesAreKept) {
    writeSave(
        "<key>user</key><dict><key>music</key><string>yes</string><key>sound</key>"
        "<string>0</string><key>lang</key><string>de</string></dict>");
    Profile profile;
    EXPECT_TRUE(profile.isMusicOn());
    EXPECT_FALSE(profile.isSoundOn());
    EXPECT_EQ(profile.getLanguage(), "");
}

TEST_F(ProfileSave, ABattleSpeedMissingOrUnknownReadsAsNormal) {
    // Three ways to have no usable speed: the key left out, 3 just above the known speeds, and -2
    // below them. Each must read as 1.
    for (const char* speed : {"", "<key>battle_speed</key><string>3</string>",
                              "<key>battle_speed</key><string>-2</string>"}) {
        writeSave(std::string("<key>user</key><dict><key>level</key><string>1</string>") + speed +
                  "</dict>");
        // The profile is a temporary that ends with this statement, so whatever it writes on its
        // way out is done before the next round writes its own save.
        EXPECT_EQ(Profile().getBattleSpeed(), 1) << speed;
    }
    // The opposite case: without it, a reader that answered 1 to everything would pass the loop
    // above.
    writeSave("<key>user</key><dict><key>battle_speed</key><string>2</string></dict>");
    EXPECT_EQ(Profile().getBattleSpeed(), 2);
}

TEST_F(ProfileSave, KindsMissingFromTheProfileAreWrittenAsZero) {
    // No save is written first, so the profile starts without one and has no building of any kind.
    // The keys must still appear in the file, each as 0, and not be left out.
    Profile profile;
    ASSERT_TRUE(profile.saveToSd());
    const auto root = readSave();
    const engine::Dictionary* user = root->dictionaryValue("user");
    for (const char* key : {"barrack_id", "shop_id", "lab_id", "mine_id", "rally_id"}) {
        EXPECT_EQ(user->stringValue(key), "0") << key;
    }
    EXPECT_EQ(user->stringValue("startTime"), "5000");
    EXPECT_EQ(user->stringValue("name"), "user");
}

TEST_F(ProfileSave, UnreadableSaveFileIsKeptAsideAndTheShippedCopyLoads) {
    // The second folder holds the shipped profile, which is where the 500 coins checked below come
    // from; the broken save has no coins at all.
    useResources({kData + "/catalogue", kData + "/shipped"});
    const std::string garbage = "<plist><dict><key>user</key>";
    writeText(savePath(), garbage);
    {
        Profile profile;
        EXPECT_EQ(profile.getCoins(), 500);
    }
    const std::string aside = savePath() + ".unreadable";
    EXPECT_EQ(readText(aside), garbage);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
        return line.find(aside) != std::string::npos;
    }));
    // By now the first profile has gone and written a readable save in the usual place, built from
    // the shipped copy.
    EXPECT_EQ(readSave()->dictionaryValue("user")->stringValue("coins"), "500");

    // A second unreadable file gets a name of its own; the first is left alone.
    writeText(savePath(), "second");
    // The profile is still alive during the checks below, so the moving aside is seen to happen on
    // loading and not on saving. The name ending in .unreadable is taken by the first file, so
    // this one gets .1 after it.
    Profile profile;
    EXPECT_EQ(readText(aside), garbage);
    EXPECT_EQ(readText(aside + ".1"), "second");
}

TEST_F(ProfileSave, FailedSaveKeepsTheOldFileAndTheProfileAndTriesAgainNextTime) {
    writeSave(kFullSave);
    const std::string before = readText(savePath());
    Profile profile;
    profile.setCoins(999);

    // Starts as true so that only a real answer from saveToSd() can turn it false.
    bool saved = true;
    {
        // The block keeps the limit to the save alone; the checks and the second save below run
        // with the old limit back.
        FullDisk full;
        saved = profile.saveToSd();
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(readText(savePath()), before);
    EXPECT_EQ(profile.getCoins(), 999);
    EXPECT_FALSE(logLines.empty());
    // The folder must hold the save file and nothing else: a half-written file left behind by the
    // failed attempt would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "/save"),
                            std::filesystem::directory_iterator()),
              1);

    // The same profile object saves again with no new change made to it, so the failure must not
    // have marked its progress as written.
    EXPECT_TRUE(profile.saveToSd());
    EXPECT_EQ(readSave()->dictionaryValue("user")->stringValue("coins"), "999");
}

TEST_F(ProfileSave, ProgressThatCouldNotBeSavedReachesTheNextScreen) {
    writeSave(kFullSave);
    {
        FullDisk full;
        // 20 coins from the file plus 1000 make 1020, a sum that exists only in memory while the
        // disk refuses writes.
        ProfileManager::getInstance()->addCoins(1000);
        // The screen goes, and its manager with it: that save fails too.
        ProfileManager::DeleteInstance();
        // A new manager now, and the file still says 20: the 1020 can only come from progress kept
        // between the two managers. It must also outlive the second failed save, when this manager
        // is deleted in turn.
        EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 1020);
        ProfileManager::DeleteInstance();
    }
    EXPECT_EQ(readSave()->dictionaryValue("user")->stringValue("coins"), "20");
    // The disk has room again: the next save writes the kept progress, and the file is then
    // what later screens read.
    ProfileManager::getInstance()->addDiamonds(1);
    // Only a diamond was added, but the whole profile is written, so the coins kept from before
    // arrive with it.
    EXPECT_EQ(readSave()->dictionaryValue("user")->stringValue("coins"), "1020");
    ProfileManager::DeleteInstance();
    writeSave(kFullSave);
    // The file was put back to 20 coins behind the game's back. Reading 20 and not 1020 shows that
    // the kept progress was dropped once it had been saved.
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 20);
}

TEST_F(ProfileSave, AManagerAliveAtExitSavesIntoTheWritableFolder) {
    writeSave(kFullSave);
    // The files and the log are first used after the manager's own storage was set up, as in a
    // run that never deletes the manager: the exit must still save through them.
    EXPECT_EXIT(
        {
            ProfileManager::getInstance()->getProfile()->setCoins(4321);
            engine::setLogSink({});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // EXPECT_EXIT runs its statement in a child process, so the 4321 never existed in this one.
    // The file is the only way it can get here, written while std::exit() was destroying static
    // objects.
    EXPECT_EQ(readSave()->dictionaryValue("user")->stringValue("coins"), "4321");
}

TEST_F(ProfileSave, SaveToReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    writeSave(kFullSave);
    const std::string before = readText(savePath());
    Profile profile;
    profile.setCoins(999);
    // Without write permission on the folder no file can be created or renamed in it, though the
    // save can still be read. The mode of the save file itself does not change, so a writer that
    // overwrote it in place would be caught by the last check.
    std::filesystem::permissions(
        folder + "/save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(profile.saveToSd());
    // The rights come back before the file is read and before the profile goes, so the folder can
    // be used and cleared as usual afterwards.
    std::filesystem::permissions(folder + "/save", std::filesystem::perms::owner_all);
    EXPECT_EQ(readText(savePath()), before);
}

}  // namespace
}  // namespace profile_test
