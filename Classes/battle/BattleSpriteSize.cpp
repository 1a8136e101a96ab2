/*
 * Measures a sprite from the first frame in its kind's frame list, which DictionaryCache supplies.
 * Both public functions share one lookup and differ in the frame suffix and the fallback size.
 */
#include "battle/BattleSpriteSize.h"

#include <optional>

#include "catalogue/DictionaryCache.h"
#include "ui/AnimationView.h"

namespace {

// The untrimmed size of frame 1 of `suffix` in the kind's list, as the sprite-frame cache reads it.
std::optional<engine::Size> firstFrame(const std::string& name, const char* suffix) {
    const engine::Dictionary* list =
        DictionaryCache::getInstance()->getDictionary("unit_animation/" + name + ".plist");
    const engine::Dictionary* frames = list ? list->dictionaryValue("frames") : nullptr;
    const engine::Dictionary* frame =
        frames ? frames->dictionaryValue(AnimationView::frameName(name, suffix, 1)) : nullptr;
    if (!frame)
        return std::nullopt;
    // The source size counts the transparent border trimmed off the packed picture: w 40 with
    // source_w 64 gives 64. Width and height fall back separately.
    return engine::Size(
        frame->contains("source_w") ? frame->floatValue("source_w") : frame->floatValue("w"),
        frame->contains("source_h") ? frame->floatValue("source_h") : frame->floatValue("h"));
}

}  // namespace

namespace BattleSpriteSize {

engine::Size unit(const std::string& name) {
    return firstFrame(name, "_stay").value_or(engine::Size{});
}

engine::Size bullet(const std::string& name) {
    return firstFrame(name, "_run").value_or(engine::Size{1, 1});
}

}  // namespace BattleSpriteSize
