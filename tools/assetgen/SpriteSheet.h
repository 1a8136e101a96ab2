// An animated sprite sheet: one row of equal cells per animation, written as the picture
// "unit_image/<name>.png" and the frame list "unit_animation/<name>.plist".
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameList.h"
#include "PictureTable.h"

namespace assetgen {

// Draws frame `frame` (0 to frameCount - 1) of an animation into `cell`, whose origin the
// context has been moved to; drawing is clipped to the cell.
using DrawFrame =
    std::function<void(cairo_t* context, const Rect& cell, int frame, int frameCount)>;

struct SheetAnimation {
    std::string state;  // "stay", "run", "attack" or "die"
    int frameCount;
    DrawFrame draw;
};

struct SpriteSheet {
    std::string name;
    int cellWidth;
    int cellHeight;
    // The sprite's anchor point as a fraction of the cell, y up.
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::vector<SheetAnimation> animations;
};

// The name of frame k (from 1) of an animation: name + "_" + state + "0001.png" and so on.
std::string sheetFrameName(const std::string& name, const std::string& state, int k);

// The sheet's picture, drawn frame by frame into its cells.
Picture sheetPicture(const SpriteSheet& sheet);
// Where each frame lies on that picture, with the frame counts and the anchor point.
FrameList sheetFrameList(const SpriteSheet& sheet);
// Output paths of the two files.
std::string sheetPicturePath(const std::string& name);
std::string sheetFrameListPath(const std::string& name);

}  // namespace assetgen
