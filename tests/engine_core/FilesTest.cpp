/*
 * Checks how files are looked up, read and replaced, using real temporary folders.
 * Files::instance() is shared by the whole process, so tests that change its folders put them
 * back, and the two helper classes restore the environment and the size limit in their
 * destructors. Failed writes are provoked through the operating system, and afterwards the tests
 * look at the old contents, at leftover files and at the log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine_core/TestSupport.h"

using engine::Files;

namespace {

// Creates no folders and reports no error, so the parent folder must exist.
void writePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sets an environment variable for the length of a test (null unsets it).
class EnvironmentScope {
public:
    // Only the pointer to the name is kept, so the name must outlive the scope; the literals used
    // here do.
    EnvironmentScope(const char* name, const char* value) : name_(name) {
        // The old value is copied, since a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentScope() {
        // The optional tells unset from empty: a variable that was set to empty text is set so
        // again, not removed.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Makes every write past `bytes` fail with EFBIG, which holds for root too.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, so the old one can be restored without special rights. It
    // applies to the whole process, so the object should live no longer than the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process; with the signal ignored, the write returns an error
        // that the code can handle.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

}  // namespace

TEST(Files, DefaultWritableFolderFollowsTheDataHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    // A slash at the end of the data home is not doubled, and an empty value counts as unset: both
    // fall back to .local/share under the home folder.
    const std::vector<Case> cases = {
        {"/data/home", "/home/player", "/data/home/steel/"},
        {"/data/home/", "/home/player", "/data/home/steel/"},
        {nullptr, "/home/player", "/home/player/.local/share/steel/"},
        {"", "/home/player", "/home/player/.local/share/steel/"},
        // A relative data home is ignored, as the base directory rules ask.
        {"relative/dir", "/home/player", "/home/player/.local/share/steel/"},
    };
    const std::string saved = Files::instance().writableFolder();
    for (const Case& c : cases) {
        EnvironmentScope dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentScope home("HOME", c.home);
        // Comes after both scopes, because the folder is worked out from the environment as it is
        // during this call.
        Files::instance().useDefaultWritableFolder("steel");
        EXPECT_EQ(Files::instance().writableFolder(), c.expected)
            << (c.dataHome ? c.dataHome : "(unset)");
    }
    Files::instance().setWritableFolder("/override/here");
    EXPECT_EQ(Files::instance().writableFolder(), "/override/here/");
    Files::instance().setWritableFolder(saved);
}

TEST(Files, FullPathSearchesResourceFoldersInOrderThenTheWritableFolder) {
    testing_support::TempFolder first, second, writable;
    writePlain(first.file("both.plist"), "first");
    writePlain(second.file("both.plist"), "second");
    writePlain(second.file("only_second.plist"), "");
    writePlain(writable.file("saved.plist"), "");
    Files& files = Files::instance();
    const std::vector<std::string> savedFolders = files.resourceFolders();
    testing_support::WritableFolderScope writableScope(writable.path());
    // One folder is given with a slash at the end and one without; the paths found must come out
    // the same way for both.
    files.setResourceFolders({first.path(), second.path() + "/"});

    EXPECT_EQ(files.fullPath("both.plist"), first.file("both.plist"));
    EXPECT_EQ(files.fullPath("only_second.plist"), second.file("only_second.plist"));
    EXPECT_EQ(files.fullPath("saved.plist"), writable.file("saved.plist"));
    EXPECT_EQ(files.fullPath("absent.plist"), "");
    EXPECT_EQ(files.fullPath(""), "");
    // An absolute path is returned as it stands, not joined to any of the folders.
    EXPECT_EQ(files.fullPath("/an/absolute/path.plist"), "/an/absolute/path.plist");
    files.setResourceFolders(savedFolders);
}

TEST(Files, ReadTextGivesEveryByteOrNothing) {
    testing_support::TempFolder folder;
    // The count of 6 keeps the nul and what follows it. A carriage return with a newline and a
    // byte that is not UTF-8 show that nothing is translated.
    const std::string bytes("a\0b\r\n\xFF", 6);
    writePlain(folder.file("data.bin"), bytes);
    EXPECT_EQ(Files::readText(folder.file("data.bin")), bytes);
    EXPECT_EQ(Files::readText(folder.file("absent")), std::nullopt);
    EXPECT_EQ(Files::readText(folder.path()), std::nullopt);
    EXPECT_TRUE(Files::exists(folder.file("data.bin")));
    EXPECT_FALSE(Files::exists(folder.path()));
}

TEST(Files, WriteAtomicallyCreatesFoldersAndReplacesTheFile) {
    testing_support::TempFolder folder;
    // Neither a nor a/b exists yet, so the first write has to create both.
    const std::string path = folder.file("a/b/profile.plist");
    ASSERT_TRUE(Files::writeAtomically(path, "first"));
    ASSERT_TRUE(Files::writeAtomically(path, "second, longer"));
    EXPECT_EQ(Files::readText(path), "second, longer");
    // Empty text is a valid content: the file is there and reads as empty text, not as nullopt.
    ASSERT_TRUE(Files::writeAtomically(path, ""));
    EXPECT_EQ(Files::readText(path), "");
    // Nothing but the file itself is left in its folder.
    EXPECT_EQ(testing_support::entriesOf(folder.file("a/b")),
              std::vector<std::string>{"profile.plist"});
}

TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("profile.plist");
    ASSERT_TRUE(Files::writeAtomically(path, "old contents"));
    testing_support::LogCapture log;
    {
        // 4096 bytes against a limit of 64, so the new text cannot be written in full. The braces
        // lift the limit before the checks that follow.
        FileSizeLimit limit(64);
        EXPECT_FALSE(Files::writeAtomically(path, std::string(4096, 'x')));
    }
    EXPECT_EQ(Files::readText(path), "old contents");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"profile.plist"});
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Files, WriteUnderARegularFileFails) {
    struct Case {
        const char* name;
        std::string relative;
    };
    const std::vector<Case> cases = {
        {"parent is a file", "blocker/profile.plist"},
        {"grandparent is a file", "blocker/deeper/profile.plist"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the listing below shows only what this write left behind.
        testing_support::TempFolder folder;
        writePlain(folder.file("blocker"), "in the way");
        testing_support::LogCapture log;
        EXPECT_FALSE(Files::writeAtomically(folder.file(c.relative), "data")) << c.name;
        EXPECT_EQ(Files::readText(folder.file("blocker")), "in the way") << c.name;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"blocker"}) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
    }
}

TEST(Files, WriteOverAFolderFailsAndLeavesItAlone) {
    testing_support::TempFolder folder;
    std::filesystem::create_directory(folder.file("taken"));
    // The file inside proves that the folder was not emptied or removed to make room for the new
    // file.
    writePlain(folder.file("taken/inside"), "kept");
    testing_support::LogCapture log;
    EXPECT_FALSE(Files::writeAtomically(folder.file("taken"), "data"));
    EXPECT_EQ(Files::readText(folder.file("taken/inside")), "kept");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken"});
}
