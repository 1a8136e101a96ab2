// Sprite frames by name, read from frame-list plists.
//
// A frame list is a plist whose root dictionary holds "frames": a dictionary from frame name to
// that frame's dictionary, with text values:
//   "x", "y", "w", "h"          the picture's rectangle in the texture, in pixels, origin at the
//                               texture's top-left corner, y down (required; "w" and "h" > 0);
//   "offset_x", "offset_y"      optional: how far the picture's centre lies from the centre of
//                               its untrimmed box, in points, y up (0 when absent);
//   "source_w", "source_h"      optional: the untrimmed box's size ("w" and "h" when absent).
// Any other root key is left to the game (the unit frame lists carry frame counts there).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds every frame of the frame list at `plistPath` (through engine::Files), cut from
    // `texture`; a frame of an existing name replaces it. Returns how many frames were added;
    // 0 with a log line when the file, its "frames" or the texture is missing.
    int addFramesFromFile(const std::string& plistPath, Texture* texture);
    // The same with the texture loaded through the texture cache.
    int addFramesFromFile(const std::string& plistPath, const std::string& texturePath);
    void addSpriteFrame(const std::string& name, SpriteFrame* frame);

    // The frame of that name, or null.
    SpriteFrame* getSpriteFrame(const std::string& name) const;
    void removeSpriteFrame(const std::string& name);
    void removeAll();
    std::size_t size() const { return frames_.size(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
