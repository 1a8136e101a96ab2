/*
 * Turns each unit's column and row into a place on the field by adding up the sizes of the cells
 * before it. positionUnits() asks for both offsets per unit, and each sum gets its sizes from
 * cellSize(), so larger units push their neighbours further out.
 */
#include "battle/ArmyView.h"

#include "battle/Army.h"
#include "battle/UnitController.h"

namespace {

using Units = std::vector<std::unique_ptr<UnitController>>;

// The size along one axis of the unit at the cell, else of the last unit in that line, else
// the default.
template <class AtCell, class InLine, class SizeOf>
int cellSize(const Units& units, AtCell atCell, InLine inLine, SizeOf sizeOf) {
    // The cell's own unit decides; with two in one cell, the first in the list wins.
    for (const auto& unit : units) {
        if (atCell(*unit)) {
            return sizeOf(*unit);
        }
    }
    const UnitController* last = nullptr;
    for (const auto& unit : units) {
        if (inLine(*unit)) {
            last = unit.get();
        }
    }
    return last ? sizeOf(*last) : ArmyView::kDefaultCell;
}

}  // namespace

void ArmyView::positionUnits(const Units& units, int type) const {
    for (const auto& unit : units) {
        const int column = unit->getRelationPositionX();
        const int row = unit->getRelationPositionY();
        const float ox = static_cast<float>(getOffsetWidth(units, column, row));
        const float oy = static_cast<float>(getOffsetHeigh(units, column, row));
        // Row 0 stands a quarter of the field's height up, and later rows stack upwards from
        // there.
        const float y = field_.height * 0.25f + oy;
        if (type == Army::USER) {
            unit->getUnitView()->setPosition({ox + kMargin, y});
        } else if (type == Army::ENEMY) {
            // The enemy mirrors the player's side: on a field 1000 wide, an offset of 80 puts a
            // player's unit at 130 and an enemy at 870.
            unit->getUnitView()->setPosition({field_.width - ox - kMargin, y});
        }
    }
}

int ArmyView::getOffsetWidth(const Units& units, int column, int row) const {
    int offset = 0;
    // For column 2, a unit 60 wide in column 0 of this row and nobody in column 1 give 60 + 50 =
    // 110. Column 0 has offset 0.
    for (int i = 0; i < column; ++i) {
        offset += cellSize(
            units,
            [&](const UnitController& u) {
                return u.getRelationPositionX() == i && u.getRelationPositionY() == row;
            },
            [&](const UnitController& u) { return u.getRelationPositionX() == i; },
            [](const UnitController& u) { return u.getUnitView()->getWidth(); });
    }
    return offset;
}

int ArmyView::getOffsetHeigh(const Units& units, int column, int row) const {
    int offset = 0;
    // Here the line is the row: an empty cell borrows the height of the last listed unit in row j.
    for (int j = 0; j < row; ++j) {
        offset += cellSize(
            units,
            [&](const UnitController& u) {
                return u.getRelationPositionX() == column && u.getRelationPositionY() == j;
            },
            [&](const UnitController& u) { return u.getRelationPositionY() == j; },
            [](const UnitController& u) { return u.getUnitView()->getHeight(); });
    }
    return offset;
}
