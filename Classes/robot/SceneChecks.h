// The rules every screen keeps for reading and touching (the house's sizes at 960 x 540 design
// points), checked on a survey of the running scene.
#pragma once

#include "robot/Fault.h"
#include "robot/SceneSurvey.h"

namespace SceneChecks {

// No text drawn below this line height; numbers a player compares (prices, rewards, timers)
// at the second size or more.
constexpr float kSmallestLineHeight = 14;
constexpr float kSmallestNumberLineHeight = 18;
// Every tappable thing takes touches over at least this square.
constexpr float kSmallestTarget = 48;
// Points a box may pass another's edge by before it counts (rounding of scaled pictures).
constexpr float kSlack = 1;

// No text runs off the screen (texts on a world that scrolls, such as the battlefield, may).
std::optional<Fault> textsOnScreen(const SceneSurvey::Survey& survey);
// No text runs past the button or plate it sits on: the smallest picture with the text's
// middle in its own middle half, among the text's parent and the pictures beside it.
std::optional<Fault> textsOnPlates(const SceneSurvey::Survey& survey);
std::optional<Fault> textSizes(const SceneSurvey::Survey& survey);
std::optional<Fault> targetSizes(const SceneSurvey::Survey& survey);
// No two texts overlap where both can be read.
std::optional<Fault> overlaps(const SceneSurvey::Survey& survey);

// Every rule above.
Faults check(const SceneSurvey::Survey& survey);

// Whether a text reads as a number a player compares: digits with at most a few letters
// ("250", "1:30", "30 s", "5/200"); a word and a colon before it make a caption ("Fights: 35").
bool isNumber(const std::string& text);

}  // namespace SceneChecks
