/*
 * Updates the running effects and drops the finished ones.
 */
#include "powers/PowerEffects.h"

#include <algorithm>

void PowerEffects::update(float dt) {
    for (const auto& effect : effects_) {
        effect->update(dt);
    }
    // Done after the loop, because erasing inside it would invalidate its iterators.
    std::erase_if(effects_, [](const auto& effect) { return effect->isRemoved(); });
}
