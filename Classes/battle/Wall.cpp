/*
 * Builds a hollow rectangle of four edges on one static body and lists the wall under its world.
 * The constructor and destructor keep that list in step with the living walls, and getWalls()
 * reads it. The list is per thread, so a wall must be destroyed on the thread that created it.
 */
#include "battle/Wall.h"

#include <algorithm>
#include <unordered_map>

#include "battle/PhysicsScale.h"

namespace {

// One table per thread, since a world is used on one thread only.
std::unordered_map<const b2World*, std::vector<Wall*>>& wallsByWorld() {
    thread_local std::unordered_map<const b2World*, std::vector<Wall*>> walls;
    return walls;
}

}  // namespace

Wall::Wall(b2World* world, float x, float y, float width, float height)
    : lowerLeft_(PhysicsScale::toMetres(x), PhysicsScale::toMetres(y)),
      lowerRight_(PhysicsScale::toMetres(x + width), PhysicsScale::toMetres(y)),
      upperLeft_(PhysicsScale::toMetres(x), PhysicsScale::toMetres(y + height)),
      upperRight_(PhysicsScale::toMetres(x + width), PhysicsScale::toMetres(y + height)),
      world_(world) {
    b2BodyDef def;
    def.type = b2_staticBody;
    body_ = world_->CreateBody(&def);
    attach(body_, this);
    std::vector<Wall*>& walls = wallsByWorld()[world_];
    // Box2D also puts new bodies at the head of its list, so inserting in front keeps both orders
    // equal.
    walls.insert(walls.begin(), this);

    const b2Vec2 outline[4][2] = {{lowerLeft_, lowerRight_},
                                  {lowerRight_, upperRight_},
                                  {upperRight_, upperLeft_},
                                  {upperLeft_, lowerLeft_}};
    for (const auto& side : outline) {
        b2EdgeShape edge;
        // The body stays at the origin, so the corners in world metres serve directly as local
        // coordinates.
        edge.SetTwoSided(side[0], side[1]);
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.density = 0;
        fixture.filter.categoryBits = kCategory;
        fixture.filter.maskBits = kMask;
        fixture.filter.groupIndex = 0;
        body_->CreateFixture(&fixture);
    }
}

Wall::~Wall() {
    world_->DestroyBody(body_);
    auto found = wallsByWorld().find(world_);
    std::vector<Wall*>& walls = found->second;
    walls.erase(std::find(walls.begin(), walls.end(), this));
    if (walls.empty()) {
        // Dropping the empty entry keeps a later world at the same address from finding it, and
        // ends the life of any reference getWalls() gave out.
        wallsByWorld().erase(found);
    }
}

const std::vector<Wall*>& Wall::getWalls(const b2World* world) {
    static const std::vector<Wall*> none;
    const auto found = wallsByWorld().find(world);
    return found == wallsByWorld().end() ? none : found->second;
}
