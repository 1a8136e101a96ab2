// A level of the rally point.
#pragma once

#include "catalogue/UpgradeBuildModel.h"

// The size of the rally grid at this level, which also sizes the battle's deployment grid.
class Rally : public UpgradeBuildModel {
public:
    // Columns.
    int getGridX() const { return gridX_; }
    void setGridX(int columns) { gridX_ = columns; }
    // Rows.
    int getGridY() const { return gridY_; }
    void setGridY(int rows) { gridY_ = rows; }

private:
    int gridX_ = 0;
    int gridY_ = 0;
};
