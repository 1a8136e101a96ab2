/*
 * Counts references by hand: release deletes the object at zero, and autorelease puts one release
 * off until the pool drains.
 */
#include "engine/core/Ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::current().add(this);
    return this;
}

ReleasePool& ReleasePool::current() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    std::vector<Ref*> draining;
    // Swapped out first, as a destructor may autorelease more objects; they wait for the next
    // drain.
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
}

}  // namespace engine
