/*
 * Keeps animations under names in one program-wide map; looking up an unknown name gives null.
 */
#include "engine/cache/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(const std::string& name, Animation* animation) {
    // A null animation is ignored, so what the name already holds stays.
    if (animation)
        animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

void AnimationCache::removeAll() {
    animations_.clear();
}

}  // namespace engine
