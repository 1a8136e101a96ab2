#include "battle/PhysicsWorld.h"

#include "battle/SoldierIndex.h"

namespace PhysicsWorld {

std::unique_ptr<b2World> create() {
    auto world = std::make_unique<b2World>(b2Vec2{0, 0});
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);
    return world;
}

void step(b2World& world, float dt) {
    world.Step(dt, 0, 0);
    SoldierIndex::moved(&world);
}

}  // namespace PhysicsWorld

// Box2D times every step, and every island it solves, for its profile: six clock reads for
// each soldier, who is an island of one, every frame, which cost the battle more than its
// own rules did. Nothing reads that profile, so the library's timer is replaced, for every
// world of the program, by one that reads no clock (these definitions take the place of the
// library's own at link time). b2World::GetProfile() then reports zeros.
b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0;
}
