// The rows both mine windows show for a level.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class Mine;

namespace MineRows {

// "hold_max" and "gold_per_hour" with the coin icon, "experience_points" with the star icon,
// from `leftCentre` downwards; returns where a next row would start.
engine::Vec2 add(engine::Node* window, engine::Vec2 leftCentre, const Mine& level);

}  // namespace MineRows
