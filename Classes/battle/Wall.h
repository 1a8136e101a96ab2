// One of the four walls that close the battlefield: a static outline of edges.
#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "battle/IBattleModel.h"

class Wall : public IBattleModel {
public:
    // The rectangle is in map points; the body is created at once and destroyed with the wall.
    // The world must outlive the wall.
    Wall(b2World* world, float x, float y, float width, float height);
    ~Wall() override;
    Wall(const Wall&) = delete;
    Wall& operator=(const Wall&) = delete;

    int getType() const override { return WALL; }

    // Corners in metres.
    b2Vec2 getLowerLeft() const { return lowerLeft_; }
    b2Vec2 getUpperRight() const { return upperRight_; }
    b2Body* getBody() const { return body_; }

    // The walls of a world in the order of its body list (newest first), so that every unit
    // can check them each frame without walking all the bodies. Game thread only.
    static const std::vector<Wall*>& getWalls(const b2World* world);

    // The collision filter of the wall's edges, which would meet both armies' categories. The
    // soldiers' bodies have no shapes, so no contact is ever made: the units' detectors read
    // the walls' corners instead.
    static constexpr uint16_t kCategory = 0x8000;
    static constexpr uint16_t kMask = 0x0003;

private:
    b2Vec2 lowerLeft_;
    b2Vec2 lowerRight_;
    b2Vec2 upperLeft_;
    b2Vec2 upperRight_;
    b2World* world_;
    b2Body* body_ = nullptr;
};
