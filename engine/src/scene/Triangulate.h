// Cuts a simple polygon into triangles.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Corner indices, three per triangle, of a simple polygon (convex or not, either winding) by ear
// clipping. Fewer than three corners, or a polygon of no area, gives none.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
