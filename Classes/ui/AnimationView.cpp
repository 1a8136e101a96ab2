/*
 * Builds frame animations from sprite sheets and keeps them in the shared engine caches, so
 * repeated requests cost only a lookup. loadFrames() must run before initAnimation(), which takes
 * its frames from the sprite frame cache.
 */
#include "ui/AnimationView.h"

#include <vector>

#include "engine/cache/Animation.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"

std::string AnimationView::frameName(const std::string& name, const std::string& suffix, int k) {
    // Pads to four digits up to 99: 7 gives "0007" and 12 gives "0012".
    return name + suffix + (k <= 9 ? "000" : "00") + std::to_string(k) + ".png";
}

void AnimationView::initAnimation(const std::string& name, const std::string& suffix,
                                  int frameCount) {
    engine::AnimationCache& animations = engine::AnimationCache::instance();
    if (animations.getAnimation(name + suffix)) {
        return;
    }
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int k = 1; k <= frameCount; ++k) {
        // A frame that is not found is skipped, which shortens the animation.
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::instance().getSpriteFrame(frameName(name, suffix, k))) {
            frames.emplace_back(frame);
        }
    }
    animations.addAnimation(name + suffix,
                            engine::Animation::create(std::move(frames), kFrameDelay));
}

void AnimationView::loadFrames(const std::string& name, const std::string& firstFrame) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    // The first frame stands for the whole sheet: if it is cached, the files are not read again.
    if (!cache.getSpriteFrame(firstFrame)) {
        cache.addFramesFromFile("unit_animation/" + name + ".plist", "unit_image/" + name + ".png");
    }
}
