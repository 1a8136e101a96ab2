// Which edges of the map a unit touches, and where a unit that walked into a side edge goes.
#pragma once

#include <array>
#include <set>

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"

class Wall;

class WallDetector {
public:
    enum Connect { TOP = 0, BOT = 1, LEFT = 2, RIGHT = 3 };

    WallDetector() = default;
    virtual ~WallDetector() = default;

    // The battlefield's size in points.
    void setMapWidth(float width) { mapWidth_ = width; }
    void setMapHeight(float height) { mapHeight_ = height; }
    float getMapWidth() const { return mapWidth_; }
    float getMapHeight() const { return mapHeight_; }

    // Adds the edges touched by the box of the given size centred on (x, y), once the box meets
    // the wall or the map's bounds.
    void checkWall(const Wall* wall, float x, float y, float width, float height);
    // True when the box of the given size centred on the point counts as outside the map
    // (horizontally; the vertical extent is not tested).
    bool checkPointOutMap(engine::Vec2 point, int width, int height) const;

    bool hasConnections() const { return !connections_.empty(); }
    const std::set<Connect>& getConnection() const { return connections_; }
    bool topConnection() const { return connections_.count(TOP) > 0; }
    bool botConnection() const { return connections_.count(BOT) > 0; }
    bool leftConnection() const { return connections_.count(LEFT) > 0; }
    bool rightConnection() const { return connections_.count(RIGHT) > 0; }

    // The point a unit of the given size at `position` bounces to from the edges it touches;
    // forgets the touched edges. Draws one random number.
    engine::Vec2 findPoint(b2World* world, engine::Vec2 position, engine::Size size);

private:
    // Lower left, upper left, upper right, lower right.
    std::array<engine::Vec2, 4> corners_{};
    std::set<Connect> connections_;
    float mapWidth_ = 0;
    float mapHeight_ = 0;
};
