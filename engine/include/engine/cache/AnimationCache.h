// Sprite-frame animations by name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/cache/Animation.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& instance();

    // Keeps the animation under `name`, replacing what was there; null changes nothing.
    void addAnimation(const std::string& name, Animation* animation);
    // The animation of that name, or null.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAll();

private:
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
