// Lays an army out in formation from its units' grid cells.
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleField.h"

class UnitController;

class ArmyView {
public:
    // Column width and row height used where a column or row holds nobody.
    static constexpr int kDefaultCell = 50;
    // Distance of the first column from the army's own edge.
    static constexpr int kMargin = 50;

    explicit ArmyView(const BattleField& field) : field_(field) {}

    // Moves every unit's view to its place: the player's army from the left edge (type 0), the
    // enemy's from the right (type 1); other types leave the views where they are.
    void positionUnits(const std::vector<std::unique_ptr<UnitController>>& units, int type) const;
    // The x offset of a cell: the widths of the columns before it on its row.
    int getOffsetWidth(const std::vector<std::unique_ptr<UnitController>>& units, int column,
                       int row) const;
    // The y offset of a cell: the heights of the rows before it in its column.
    int getOffsetHeigh(const std::vector<std::unique_ptr<UnitController>>& units, int column,
                       int row) const;

private:
    BattleField field_;
};
