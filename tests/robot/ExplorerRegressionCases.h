// The faults the explorer found, each with the seed and the step where it showed and the rule
// that broke: the tests replay each run up to that step, and the rule must now hold all along
// (and the game must not crash). Add a case for every fault fixed (the replay line the explorer
// printed gives the numbers).
#pragma once

#include <ostream>

struct RegressionCase {
    const char* name;
    int seed;
    int actions;
    int until;
    const char* rule;
};

// Its name, in ctest's line.
inline void PrintTo(const RegressionCase& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr const char* kSpends = "every spend takes exactly its price, once";
inline constexpr const char* kSizes = "no text smaller than the house's sizes";

inline constexpr RegressionCase kRegressionCases[] = {
    // The tutorial's "finish now for a diamond" answered yes a moment after the clock had passed
    // the training's end: the diamond was taken for a soldier already trained.
    {"InstantFinishOfATrainingTheClockHasEnded", 18, 10000, 12, kSpends},
    // The count on a soldier in the barracks' training queue ("x1") was drawn at 17 points.
    {"TheCountOfATrainingInTheQueue", 4, 10000, 16, kSizes},
    // The "×2" after a stage's cost, which a win charges twice, was drawn at 15 points.
    {"TheTwiceAfterAStagesCost", 6, 10000, 32, kSizes},
    // A building's menu a tutorial had opened kept no way to close once the tutorial was
    // skipped: back went past it to the question, over and over.
    {"AMenuLeftOpenByASkippedTutorial", 18, 10000, 1839,
     "never stuck: back keys and close buttons lead home"},
    // The explorer's books left out the diamonds each level gained pays, so a win that raised
    // the player's level read as three diamonds nothing explained.
    {"TheDiamondsOfALevelAWinGains", 14, 10000, 709, kSpends},
};
