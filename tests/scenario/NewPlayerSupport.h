// A new player's hands and eyes: the places on the 960 x 540 design screen (origin lower left)
// where the screens show what a player taps, in either language, and the texts and tutorial
// dialogs the player reads there.
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Plist.h"
#include "scenario/BaseScenarioSupport.h"

namespace scenario {

struct Language {
    const char* name;
    const char* locale;
    const char* folder;  // of the strings
    const char* tutorials;
};

inline constexpr Language kEnglish{"English", "en_US.UTF-8", "en", "tutorials_en.plist"};
inline constexpr Language kRussian{"Russian", "ru_RU.UTF-8", "ru", "tutorials_ru.plist"};

inline std::string languageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param.name;
}

namespace places {
inline constexpr engine::Vec2 kBarracks{150, 90};
inline constexpr engine::Vec2 kBarracksBar{200, 220};
inline constexpr engine::Vec2 kRally{505, 170};
inline constexpr engine::Vec2 kShop{380, 55};
inline constexpr engine::Vec2 kMenuUpgradeOfBarracks{200, 254};
inline constexpr engine::Vec2 kMenuContentOfBarracks{280, 254};
inline constexpr engine::Vec2 kMenuContentOfRally{585, 274};
inline constexpr engine::Vec2 kMenuContentOfShop{470, 214};
inline constexpr engine::Vec2 kProgressInstant{420, 220};
// The question over a bar keeps its yes clear of the progress menu's buttons, below them; the
// question on leaving stands in the middle.
inline constexpr engine::Vec2 kConfirmYes{480, 142};
inline constexpr engine::Vec2 kExitYes{480, 190};
inline constexpr engine::Vec2 kMarineTile{160, 284};
inline constexpr engine::Vec2 kBarracksClose{860, 444};
inline constexpr engine::Vec2 kRallyListFirstRow{280, 349};
inline constexpr engine::Vec2 kRallyBuckets[] = {{550, 252}, {614, 252}, {550, 188}, {614, 188}};
inline constexpr engine::Vec2 kDeploy{685, 61};
inline constexpr engine::Vec2 kToBattle{873, 53};
inline constexpr engine::Vec2 kFirstGroup{150, 180};
inline constexpr engine::Vec2 kStageTiles[] = {{163, 290}, {319, 290}, {475, 290}};
inline constexpr engine::Vec2 kBeginBattle{480, 270};
inline constexpr engine::Vec2 kResultContinue{480, 42};
inline constexpr engine::Vec2 kReinforcementsOffer{177, 286};
inline constexpr engine::Vec2 kPowerButton{897, 63};
inline constexpr engine::Vec2 kField{480, 300};
inline constexpr engine::Vec2 kUpgradeWindowUpgrade{495, 195};
inline constexpr engine::Vec2 kDialog{480, 450};
inline constexpr engine::Vec2 kLevelUpContinue{480, 60};
inline constexpr engine::Vec2 kSkip{75, 35};
}  // namespace places

// The shipped starting profile as a new player finds it, in the language the test names.
class NewPlayerTest : public BaseScenarioTest {
protected:
    NewPlayerTest() { newPlayer = true; }

    virtual const Language& language() const { return kEnglish; }

    void SetUp() override {
        BaseScenarioTest::SetUp();
        ::setenv("LANG", language().locale, 1);
    }

    void drag(engine::Vec2 from, engine::Vec2 to) {
        driver->drag(from, to, 20);
        driver->step(20);
    }
    // The game closed (as a player closes its window) and started again up to the base.
    void restartToBase() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver.reset();
        delegate = std::make_unique<AppDelegate>();
        playToBase();
    }

    // A text of the game in the test's language.
    std::string text(const std::string& key) const {
        const auto strings = engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/strings/" +
                                                     language().folder + "/strings.plist");
        return strings ? strings->stringValue(key) : std::string();
    }
    // The dialog of a tutorial step (both 1-based) in the test's language.
    std::string dialog(int tutorial, int step) const {
        const auto file =
            engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/" + language().tutorials);
        const engine::Dictionary* entry = file->arrayValue("tutorials")
                                              ->at(tutorial - 1)
                                              .asDictionary()
                                              ->arrayValue("steps")
                                              ->at(step - 1)
                                              .asDictionary();
        return entry->stringValue("dialog");
    }
    bool shows(const std::string& shown) const { return driver->findText(shown) != nullptr; }
    std::string screenTexts() const {
        std::string all;
        for (const std::string& shown : driver->visibleTexts())
            all += "[" + shown + "] ";
        return all;
    }
    void expectDialog(int tutorial, int step) {
        EXPECT_TRUE(shows(dialog(tutorial, step)))
            << "tutorial " << tutorial << " step " << step << "; on screen: " << screenTexts();
    }

    engine::RefPtr<engine::Dictionary> save() const {
        return engine::plist::readFile(folder.file("profile.plist"));
    }
    std::vector<int> savedTutorials() const {
        std::vector<int> done;
        const auto file = save();
        if (const engine::Array* list = file ? file->arrayValue("tutorials") : nullptr) {
            for (const engine::Value& entry : *list)
                done.push_back(entry.asDictionary()->intValue("tutorial_id"));
        }
        return done;
    }
    static std::vector<int> upTo(int last) {
        std::vector<int> numbers;
        for (int n = 1; n <= last; ++n)
            numbers.push_back(n);
        return numbers;
    }
    std::string analytics() const {
        std::ifstream in(folder.file("analytics.jsonl"));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // Opens the rally point and fills its free buckets from the list, then deploys.
    void fillTheRallyGrid() {
        tap(places::kRally);
        tap(places::kMenuContentOfRally);
        for (engine::Vec2 bucket : places::kRallyBuckets)
            drag(places::kRallyListFirstRow, bucket);
        tap(places::kDeploy);
    }

    // From the base to a stage of the first group, by its tile (0 for the first), up to its
    // army's arrangement.
    void openStage(int tile) {
        tap(places::kToBattle);
        waitForLoading();
        tap(places::kFirstGroup);
        tap(places::kStageTiles[tile]);
        waitForLoading();
    }

    // Runs the fight until the result window offers to continue, then continues to the base.
    void fightToTheEnd() {
        const std::string next = text("continue");
        for (int second = 0; second < 90 && !shows(next); ++second)
            driver->step(60);
        ASSERT_TRUE(shows(next)) << screenTexts();
        tap(places::kResultContinue);
        waitForLoading();
    }
};

// The same in each language the game speaks.
class NewPlayerInEachLanguageTest : public NewPlayerTest,
                                    public ::testing::WithParamInterface<Language> {
protected:
    const Language& language() const override { return GetParam(); }
};

}  // namespace scenario
