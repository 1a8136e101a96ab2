// What the end of a battle did to the player, as the result window reports it.
#pragma once

struct BattleOutcome {
    bool won = false;
    // 0 to 3.
    int stars = 0;
    // What the stage paid for a win; 0 after a defeat.
    int goldWon = 0;
    int experienceWon = 0;
    // What the levels the experience gained paid; 0 when it gained none.
    int diamondsWon = 0;
    // The gold the stage's cost took: once after every battle and once more after a win, never
    // more than the player had.
    int coinsCharged = 0;
    // The player's own soldiers who fell; reinforcements brought by a power are not counted.
    int soldiersLost = 0;
};
