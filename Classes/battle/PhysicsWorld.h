// The battle's physics world: how it is made and how a frame moves it, in one place.
#pragma once

#include <memory>

#include <box2d/box2d.h>

namespace PhysicsWorld {

// No gravity, no sleeping, continuous collision: the world every battle is fought in.
std::unique_ptr<b2World> create();

// One frame of dt seconds: every body moves by its velocity. Zero velocity and position
// iterations, so nothing is pushed by a contact; soldiers and shells have no shapes and meet
// nothing, only the walls have edges. Tells the world's soldier index that the soldiers moved;
// a battle world is stepped through here only.
void step(b2World& world, float dt);

}  // namespace PhysicsWorld
