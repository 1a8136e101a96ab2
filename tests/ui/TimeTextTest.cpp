// Times read in the player's language: "2M" and "4m 5s" in English, minutes and seconds in
// Russian words.
#include <string>

#include "UiTestSupport.h"
#include "ui/TimeText.h"

namespace {

// Each row gives a whole length of time in seconds and the three texts it must yield. For 245,
// minutes() rounds down (245 / 60 is 4, so "4M"), seconds() keeps the total ("245s"), and
// remaining() splits it into 4 * 60 + 5, "4m 5s".
struct TimeCase {
    const char* name;
    ResourceManager::LENGUAGE language;
    int seconds;
    const char* minutes;
    const char* secondsText;
    const char* remaining;
};

class TimeTextTest : public ui_testing::UiTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeTextTest, UsesTheUnitsOfTheLanguage) {
    const TimeCase& c = GetParam();
    // Set before the calls because the units follow this language.
    ResourceManager::getInstance()->setLocal(c.language);
    EXPECT_EQ(TimeText::minutes(c.seconds), c.minutes);
    EXPECT_EQ(TimeText::seconds(c.seconds), c.secondsText);
    EXPECT_EQ(TimeText::remaining(c.seconds), c.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TimeTextTest,
    ::testing::Values(
        TimeCase{"EnglishUnderAMinute", ResourceManager::ENGLISH, 59, "0M", "59s", "59s"},
        TimeCase{"EnglishMinutes", ResourceManager::ENGLISH, 245, "4M", "245s", "4m 5s"},
        TimeCase{"RussianUnderAMinute", ResourceManager::RUSSIAN, 30, "0\u00A0мин", "30\u00A0с",
                 "30\u00A0с"},
        TimeCase{"RussianMinutes", ResourceManager::RUSSIAN, 120, "2\u00A0мин", "120\u00A0с",
                 "2\u00A0мин 0\u00A0с"}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

}  // namespace
