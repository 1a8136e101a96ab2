// The deployment window before a fight: the window behind each army's grid, its title plate,
// and the grid's empty and occupied cells.
#pragma once

#include <cairo.h>

#include "Draw.h"
#include "PictureTable.h"

namespace assetgen {

// An olive panel with a riveted rim, large enough for a five by four grid of cells.
void drawDeploymentWindow(cairo_t* context, const Rect& bounds);
// The plate under a grid's title.
void drawDeploymentTitle(cairo_t* context, const Rect& bounds);
// A cell of the grid: an empty dug-in square, or one lit for the soldier standing on it.
void drawDeploymentCell(cairo_t* context, const Rect& bounds, bool occupied);

inline DrawPicture deploymentCell(bool occupied) {
    return [=](cairo_t* context, const Rect& bounds) {
        drawDeploymentCell(context, bounds, occupied);
    };
}

}  // namespace assetgen
