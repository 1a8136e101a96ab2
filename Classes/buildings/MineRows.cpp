/*
 * Writes a mine level's storage limit, hourly gold and experience as three window rows, so that
 * both mine windows show the same list.
 */
#include "buildings/MineRows.h"

#include <string>

#include "buildings/WindowRows.h"
#include "catalogue/Mine.h"
#include "catalogue/Resources.h"

namespace MineRows {

engine::Vec2 add(engine::Node* window, engine::Vec2 leftCentre, const Mine& level) {
    // Each call returns where the following row starts, so the order of the calls is the order on
    // screen and no row height is needed here.
    engine::Vec2 next =
        WindowRows::addRow(window, leftCentre, Resources::STRING_HOLD_MAX,
                           Resources::MINE_INFORMATION_COIN, std::to_string(level.getMaxCoins()));
    next = WindowRows::addRow(window, next, Resources::STRING_GOLD_PER_HOUR,
                              Resources::MINE_INFORMATION_COIN,
                              std::to_string(level.getEarningCoins()));
    return WindowRows::addRow(window, next, Resources::STRING_EXPERIENCE_POINTS,
                              Resources::MINE_INFORMATION_STAR,
                              std::to_string(level.getExperience()));
}

}  // namespace MineRows
