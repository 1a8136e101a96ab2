// The picture of a power's effect on the field: the aeroplane of the air strike, the flag.
#pragma once

#include "engine/core/Geometry.h"

// Runs its animation from the moment it is made; destroying it takes it off the field.
class IPowerSprite {
public:
    virtual ~IPowerSprite() = default;

    // Field points; the picture's anchor is on the point.
    virtual void setPosition(engine::Vec2 position) = 0;
    // Pictures of higher order are drawn over those of lower.
    virtual void setZOrder(int zOrder) = 0;
    // The picture's size in points.
    virtual float getWidth() const = 0;
    virtual float getHeight() const = 0;
};
