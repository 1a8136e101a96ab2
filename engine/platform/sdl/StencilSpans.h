// Turns filled polygons into pixel rectangles, row by row, so that a stencil can be cleared with
// plain rectangle fills (which every SDL renderer honours with blending off).
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The pixels of `area` whose centres lie inside any of the polygons (`inside`), or outside all of
// them, as rectangles. Polygons are in pixel coordinates (any winding; each filled even-odd).
// Rows that cover the same columns merge into taller rectangles.
std::vector<PixelRect> stencilRects(const std::vector<std::vector<Vec2>>& polygons,
                                    const PixelRect& area, bool inside);

}  // namespace engine
