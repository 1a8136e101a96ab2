// A power's effect that lasts: an aeroplane crossing the field, a flag standing on it.
#pragma once

class IPowerEffect {
public:
    virtual ~IPowerEffect() = default;
    // One fight frame of `dt` battle seconds.
    virtual void update(float dt) = 0;
    // True once the effect is over and off the field; it is then dropped.
    virtual bool isRemoved() const = 0;
};
