// The battlefield's geometry as the rules see it, in points.
#pragma once

// The battle view's size (its background) and the stage's map size. The view is at scale 1
// when the armies and walls are built, so its bounding box is its size.
struct BattleField {
    float width = 0;
    float height = 0;
    float mapWidth = 0;
    float mapHeight = 0;

    // A field whose view is exactly the stage's map.
    static BattleField ofMap(float mapWidth, float mapHeight) {
        return {mapWidth, mapHeight, mapWidth, mapHeight};
    }
};
