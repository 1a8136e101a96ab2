// A clean world for the shell's tests: a headless driver, a temporary folder that is both the
// writable folder and the first resource folder (ahead of the built game data), captured log
// lines, and every singleton of the game gone before and after.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine_core/TestSupport.h"
#include "services/ResourceLoadingListener.h"

namespace app_testing {

// Deletes every singleton of the game, as a finished run leaves none.
void deleteGameSingletons();

// Sets (or with nullopt unsets) an environment variable for the life of the scope.
class EnvironmentScope {
public:
    EnvironmentScope(std::string name, std::optional<std::string> value);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// The locale variables cleared, then LANG set to `locale` for the life of the scope.
class LocaleScope {
public:
    explicit LocaleScope(const std::string& locale)
        : all_("LC_ALL", std::nullopt),
          messages_("LC_MESSAGES", std::nullopt),
          lang_("LANG", locale) {}

private:
    EnvironmentScope all_;
    EnvironmentScope messages_;
    EnvironmentScope lang_;
};

// Remembers every progress report.
class RecordingListener : public ResourceLoadingListener {
public:
    void update(int loaded, int total) override { reports.emplace_back(loaded, total); }
    std::vector<std::pair<int, int>> reports;
};

// (name, path) pairs of a texture list, or (key, path) pairs of its sounds.
using Entries = std::vector<std::pair<std::string, std::string>>;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the temporary folder, whose folders are made.
    std::string file(const std::string& name) const;
    void writeText(const std::string& name, const std::string& text) const;
    void writePlist(const std::string& name, const engine::Dictionary& dictionary) const;
    // A texture list whose "count" is the number of textures unless given.
    void writeTextureList(const std::string& name, const Entries& textures,
                          std::optional<int> count = std::nullopt,
                          const Entries& sounds = {}) const;
    // Copies a picture of the built game data into the temporary folder under another name.
    void copyBuiltPicture(const std::string& builtPath, const std::string& name) const;
    // Lines logged so far that contain `part`.
    std::vector<std::string> logLinesWith(const std::string& part) const;
    // Runs frames until the background loads have arrived.
    void finishLoading() { ASSERT_TRUE(driver->stepUntilLoaded()); }

    std::unique_ptr<engine::HeadlessDriver> driver;
    std::unique_ptr<testing_support::LogCapture> log;

private:
    std::unique_ptr<LocaleScope> locale_;
    testing_support::TempFolder folder_;
};

}  // namespace app_testing
