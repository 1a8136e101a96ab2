/*
 * Records which map edges a unit's box touches and works out where the unit goes next. checkWall()
 * may run for several walls, and its findings add up in connections_ until findPoint() uses and
 * clears them. The map size must be set first, since the edge tests compare against it.
 */
#include "battle/WallDetector.h"

#include "battle/BattleRandom.h"
#include "battle/PhysicsScale.h"
#include "battle/Wall.h"
#include "engine/core/Numbers.h"

namespace {

std::array<engine::Vec2, 4> boxCorners(float x, float y, float halfWidth, float halfHeight) {
    return {
        engine::Vec2{x - halfWidth, y - halfHeight}, engine::Vec2{x - halfWidth, y + halfHeight},
        engine::Vec2{x + halfWidth, y + halfHeight}, engine::Vec2{x + halfWidth, y - halfHeight}};
}

}  // namespace

bool WallDetector::checkPointOutMap(engine::Vec2 point, int width, int height) const {
    // Halves are whole numbers: a width of 31 reaches 15 to each side, so a centre at x 15 is
    // outside and one at 16 is not.
    const auto corners =
        boxCorners(point.x, point.y, static_cast<float>(width / 2), static_cast<float>(height / 2));
    for (const auto& corner : corners) {
        if (corner.x <= 0 || corners[0].x >= mapWidth_) {
            return true;
        }
    }
    return false;
}

void WallDetector::checkWall(const Wall* wall, float x, float y, float width, float height) {
    corners_ = boxCorners(x, y, width / 2, height / 2);
    const engine::Vec2 wallMin = PhysicsScale::toPoints(wall->getLowerLeft());
    const engine::Vec2 wallMax = PhysicsScale::toPoints(wall->getUpperRight());
    bool touches = false;
    for (const auto& corner : corners_) {
        // Sideways there are 3 points of slack, so a corner at x 98 already meets a wall starting
        // at 100; vertically there is none.
        const bool insideWall = corner.x + 3 >= wallMin.x && corner.y >= wallMin.y &&
                                corner.x - 3 <= wallMax.x && corner.y <= wallMax.y;
        if (corner.x <= 0 || corners_[0].x >= mapWidth_ || insideWall) {
            touches = true;
            break;
        }
    }
    if (!touches) {
        return;
    }
    // The edges come from the map's bounds, not from the wall: meeting a wall well inside the map
    // records nothing.
    if (corners_[0].x <= 0) {
        connections_.insert(LEFT);
    }
    if (corners_[3].x >= mapWidth_) {
        connections_.insert(RIGHT);
    }
    if (corners_[0].y <= 0) {
        connections_.insert(BOT);
    }
    if (corners_[1].y >= mapHeight_) {
        connections_.insert(TOP);
    }
}

engine::Vec2 WallDetector::findPoint(b2World*, engine::Vec2 position, engine::Size size) {
    const float w = size.width;
    const float h = size.height;

    // A unit at or below the bottom edge has no room below it: it keeps its lowest offset.
    const int span = engine::truncatedInt(position.y + h / 2);
    // Drawn even when the result goes unused, so each call advances the shared generator by
    // exactly one.
    const long draw = BattleRandom::instance().next();
    const float r = span > 0 ? static_cast<float>(draw % span) : 0.0f;
    // At y 100 and height 40 the span is 120; a draw of 250 leaves 10, giving 80 + 10 = 90.
    float y = (position.y - h / 2) + r;
    if (y >= mapHeight_ - h / 2) {
        y = position.y - h / 2;
    } else if (y <= h / 2) {
        y = position.y + h / 2;
    }

    float x = 0;
    if (leftConnection()) {
        x = position.x + 2 * w;
    } else if (rightConnection()) {
        x = position.x - 2 * w;
    }
    if (x <= w / 2) {
        x = w;
    } else if (x >= mapWidth_ - w / 2) {
        x = mapWidth_ - w;
    }

    // A touched top or bottom edge overrides the random height and moves the unit one and a half
    // heights inward; top wins if both are touched.
    if (topConnection()) {
        y = static_cast<float>(position.y - 1.5 * h);
    } else if (botConnection()) {
        y = static_cast<float>(position.y + 1.5 * h);
    }

    connections_.clear();
    return {x, y};
}
