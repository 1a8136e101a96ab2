// A sprite-frame animation: frames shown one after another, each for the same delay.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    // A new, autoreleased animation; `delayPerFrame` in seconds.
    static Animation* create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame) {
        return makeAutoreleased<Animation>(std::move(frames), delayPerFrame);
    }
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame)
        : frames_(std::move(frames)), delay_(delayPerFrame > 0 ? delayPerFrame : 0) {}

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    std::size_t getFrameCount() const { return frames_.size(); }
    float getDelayPerFrame() const { return delay_; }
    // One pass through every frame, in seconds.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_;
};

}  // namespace engine
