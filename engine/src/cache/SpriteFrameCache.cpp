/*
 * Maps names to sprite frames, added singly or from a property list whose "frames" dictionary
 * gives rectangles within one texture. Names from different lists share one map, so a later frame
 * replaces an earlier one of the same name. Looking up an unknown name gives null.
 */
#include "engine/cache/SpriteFrameCache.h"

#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

int SpriteFrameCache::addFramesFromFile(const std::string& plistPath, Texture* texture) {
    if (!texture) {
        log("Frame list %s has no texture", logName(plistPath).c_str());
        return 0;
    }
    const std::string fullPath = Files::instance().fullPath(plistPath);
    if (fullPath.empty()) {
        log("Frame list %s not found", logName(plistPath).c_str());
        return 0;
    }
    const RefPtr<Dictionary> root = plist::readFile(fullPath);
    const Dictionary* frames = root ? root->dictionaryValue("frames") : nullptr;
    if (!frames) {
        if (root)
            log("Frame list %s has no frames", logName(plistPath).c_str());
        return 0;
    }
    int added = 0;
    for (const auto& [name, value] : frames->entries()) {
        const Dictionary* entry = value.asDictionary();
        if (!entry)
            continue;
        const Rect rect(entry->floatValue("x"), entry->floatValue("y"), entry->floatValue("w"),
                        entry->floatValue("h"));
        // An entry without a positive width and height is skipped and not counted, while the rest
        // of the list still loads.
        if (rect.size.width <= 0 || rect.size.height <= 0)
            continue;
        const Vec2 offset(entry->floatValue("offset_x"), entry->floatValue("offset_y"));
        // Each side falls back to the rectangle's own: with w 30, h 20 and only source_w 64
        // present, the original size is 64 x 20.
        const Size original(
            entry->contains("source_w") ? entry->floatValue("source_w") : rect.size.width,
            entry->contains("source_h") ? entry->floatValue("source_h") : rect.size.height);
        frames_[name] = SpriteFrame::create(texture, rect, offset, original);
        ++added;
    }
    return added;
}

int SpriteFrameCache::addFramesFromFile(const std::string& plistPath,
                                        const std::string& texturePath) {
    // If the image can't be loaded, the null texture makes the other overload log and return 0.
    return addFramesFromFile(plistPath, TextureCache::instance().addImage(texturePath));
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, SpriteFrame* frame) {
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrame(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
}

}  // namespace engine
