/*
 * Makes sprites from texture keys or image files, and wraps them as menu items that drop the
 * sender before calling back.
 */
#include "ui/KeySprite.h"

#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"

namespace KeySprite {

engine::Sprite* of(const std::string& key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

// Each state gets its own sprite, since a node has one parent. `callback` must not be empty: it is
// called unchecked.
SoundMenuItem* button(const std::string& key, std::function<void()> callback) {
    return SoundMenuItem::create(
        of(key), of(key), [callback = std::move(callback)](engine::MenuItem*) { callback(); });
}

SoundMenuItem* fileButton(const std::string& path, std::function<void()> callback) {
    return SoundMenuItem::create(
        engine::Sprite::create(path), engine::Sprite::create(path),
        [callback = std::move(callback)](engine::MenuItem*) { callback(); });
}

}  // namespace KeySprite
