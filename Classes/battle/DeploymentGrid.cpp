/*
 * Gives units cells in a grid and lets their icons be dragged between them. Cells are numbered
 * columns * row + column; icons_ pairs each placed unit with its cell, while shownOccupied_ marks
 * the cells shown as taken. A drag goes through pickUp, nearestCell and setToBucket in that order.
 * Placed units learn their cells only from writeBack.
 */
#include "battle/DeploymentGrid.h"

#include <algorithm>

#include "battle/UnitController.h"
#include "engine/core/Log.h"

namespace {
// Larger than any distance on the screen: the search for the nearest cell starts from it.
constexpr float kFarAway = 9991.0f;

// A side of a grid as a file gives it, held between 1 and kMaxSide.
int boundedSide(int cells) {
    if (cells > DeploymentGrid::kMaxSide)
        engine::log("Deployment grid side of %d cells held at %d", cells, DeploymentGrid::kMaxSide);
    // A side of 0 or less becomes 1, which also keeps the divisions in getCellPosition from
    // dividing by zero.
    return std::clamp(cells, 1, DeploymentGrid::kMaxSide);
}
}  // namespace

DeploymentGrid::DeploymentGrid(int columns, int rows, engine::Size cellSize, SIDE side)
    : columns_(boundedSide(columns)),
      rows_(boundedSide(rows)),
      cellSize_(cellSize),
      side_(side),
      shownOccupied_(static_cast<std::size_t>(columns_ * rows_), false) {}

engine::Size DeploymentGrid::getSize() const {
    // Cut to whole points: 3 columns of 33.4 give 100, and getCellPosition then steps by 33.
    return {static_cast<float>(static_cast<int>(static_cast<float>(columns_) * cellSize_.width)),
            static_cast<float>(static_cast<int>(static_cast<float>(rows_) * cellSize_.height))};
}

engine::Vec2 DeploymentGrid::getCellPosition(int cell) const {
    const engine::Size size = getSize();
    const int columnStep = static_cast<int>(size.width) / columns_;
    const int rowStep = static_cast<int>(size.height) / rows_;
    const float c = static_cast<float>(getCellColumn(cell));
    const float r = static_cast<float>(getCellRow(cell));
    // The enemy's columns are mirrored: with 3 columns of 30 points, column 0 lies at x 15 for the
    // user and at 75 for the enemy.
    const float x = side_ == USER
                        ? cellSize_.width / 2 + c * static_cast<float>(columnStep)
                        : size.width - cellSize_.width / 2 - c * static_cast<float>(columnStep);
    // Row 0 has the largest y: with 3 rows of 30 points it lies at 75, and row 2 at 15.
    return {x, size.height - cellSize_.height / 2 - r * static_cast<float>(rowStep)};
}

int DeploymentGrid::getIconOnCell(int cell) const {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (icons_[i].cell == cell) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int DeploymentGrid::addUnit(UnitController* unit) {
    const int column = unit->getRelationPositionX();
    const int row = unit->getRelationPositionY();
    int cell = -1;
    // A unit keeps its own place if that is inside the grid and free: column 1, row 2 of a 3 x 3
    // grid is cell 7.
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_ &&
        getIconOnCell(columns_ * row + column) < 0) {
        cell = columns_ * row + column;
    }
    // Otherwise it takes the free cell with the lowest number; the loop ends as soon as one is
    // found.
    for (int free = 0; cell < 0 && free < columns_ * rows_; ++free) {
        if (getIconOnCell(free) < 0) {
            cell = free;
        }
    }
    if (cell < 0) {
        // No icon, but a place in the grid all the same: the formation walks the columns and
        // rows before a unit's own.
        unit->setRelationPositionX(std::clamp(column, 0, columns_ - 1));
        unit->setRelationPositionY(std::clamp(row, 0, rows_ - 1));
        // Without an entry in icons_, the unit is passed over by writeBack and keeps the place set
        // here.
        return -1;
    }
    icons_.push_back({unit, cell});
    shownOccupied_[static_cast<std::size_t>(cell)] = true;
    return static_cast<int>(icons_.size()) - 1;
}

void DeploymentGrid::pickUp(int icon) {
    // Only the mark is cleared; the icon keeps its cell, which setToBucket needs for a swap.
    shownOccupied_[static_cast<std::size_t>(icons_.at(icon).cell)] = false;
}

int DeploymentGrid::nearestCell(engine::Vec2 point) const {
    int nearest = 0;
    float best = kFarAway;
    for (int cell = 0; cell < columns_ * rows_; ++cell) {
        const float distance = point.distance(getCellPosition(cell));
        // On a tie the lower cell number wins. A point outside the grid still gets a cell, so a
        // drop always lands somewhere.
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

void DeploymentGrid::setToBucket(int cell, int icon) {
    const int other = getIconOnCell(cell);
    // Dropping on another icon swaps the two: icon A from cell 2 dropped on B in cell 5 sends B to
    // 2, whose mark pickUp had cleared, and A takes 5. An icon dropped on its own cell just gets
    // its mark back.
    if (other >= 0 && other != icon) {
        icons_[static_cast<std::size_t>(other)].cell = icons_.at(icon).cell;
        shownOccupied_[static_cast<std::size_t>(icons_[icon].cell)] = true;
    }
    icons_.at(icon).cell = cell;
    shownOccupied_[static_cast<std::size_t>(cell)] = true;
}

void DeploymentGrid::writeBack() const {
    for (const Icon& icon : icons_) {
        icon.unit->setRelationPositionX(getCellColumn(icon.cell));
        icon.unit->setRelationPositionY(getCellRow(icon.cell));
    }
}
