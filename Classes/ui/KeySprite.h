// Pictures of the current screen by texture key or by file, and buttons made of them.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Sprite;
}
class SoundMenuItem;

namespace KeySprite {

// A sprite of a texture key of the current screen's list (empty, and logged, when unknown).
engine::Sprite* of(const std::string& key);
// A button showing the key's picture in both states.
SoundMenuItem* button(const std::string& key, std::function<void()> callback);
// The same from an image file.
SoundMenuItem* fileButton(const std::string& path, std::function<void()> callback);

}  // namespace KeySprite
