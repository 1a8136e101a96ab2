// The rules of one deployment grid: where its cells stand, which unit's icon is on which cell,
// and dropping an icon on the nearest cell (swapping with the icon there).
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

class UnitController;

class DeploymentGrid {
public:
    // The player's grid counts its columns from the left, the enemy's from the right.
    enum SIDE { USER = 0, ENEMY = 1 };

    // The most columns or rows a grid has, whatever a file asks for.
    static constexpr int kMaxSide = 64;

    // Columns and rows are held between 1 and kMaxSide (a larger side logs a line).
    DeploymentGrid(int columns, int rows, engine::Size cellSize, SIDE side);

    // Adds the unit's icon on the cell of its grid position; a position outside the grid, or
    // on a cell taken already, gets the first free cell. Returns the icon's index, or -1 when
    // the grid is full: the unit's position is then moved to the nearest position inside the
    // grid. Every unit added ends with a position inside the grid. The unit is borrowed.
    int addUnit(UnitController* unit);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // The grid's size in points: whole columns and rows of cells.
    engine::Size getSize() const;
    // A cell's centre, in the grid's points (rows run down from the top).
    engine::Vec2 getCellPosition(int cell) const;
    int getCellColumn(int cell) const { return cell % columns_; }
    int getCellRow(int cell) const { return cell / columns_; }
    // True while the cell shows an icon on it (a cell being dragged from shows empty).
    bool isCellShownOccupied(int cell) const { return shownOccupied_.at(cell); }

    int getIconCount() const { return static_cast<int>(icons_.size()); }
    int getIconCell(int icon) const { return icons_.at(icon).cell; }
    // The icon on the cell, or -1.
    int getIconOnCell(int cell) const;

    // A drag starts on an icon: its cell shows empty.
    void pickUp(int icon);
    // The cell nearest to the point (the first of equals).
    int nearestCell(engine::Vec2 point) const;
    // Puts the icon on the cell; an icon already there takes the cell this one came from.
    void setToBucket(int cell, int icon);
    // Gives every unit its icon's cell as its grid position.
    void writeBack() const;

private:
    struct Icon {
        UnitController* unit;
        int cell;
    };

    int columns_;
    int rows_;
    engine::Size cellSize_;
    SIDE side_;
    std::vector<Icon> icons_;
    std::vector<bool> shownOccupied_;
};
