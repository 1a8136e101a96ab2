// The one conversion between the battle world's metres and the battlefield's points.
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"

namespace PhysicsScale {

// Points of the battlefield per metre of the physics world.
inline constexpr float kPointsPerMetre = 32.0f;

inline float toMetres(float points) {
    return points / kPointsPerMetre;
}
inline float toPoints(float metres) {
    return metres * kPointsPerMetre;
}
inline b2Vec2 toMetres(engine::Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline engine::Vec2 toPoints(b2Vec2 metres) {
    return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre};
}

}  // namespace PhysicsScale
