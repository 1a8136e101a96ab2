// Times as the player reads them, with the units of the current language: "2M" or "2 мин",
// "30s" or "30 с".
#pragma once

#include <string>

namespace TimeText {

// The whole minutes of `seconds` (59 s gives 0) with the minute mark.
std::string minutes(int seconds);
// Seconds with the second mark.
std::string seconds(int seconds);
// A time left: minutes and seconds ("4m 5s"), or seconds alone under a minute ("59s").
std::string remaining(int seconds);

}  // namespace TimeText
