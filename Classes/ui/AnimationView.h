// Builds named sprite-frame animations from a unit's frame list: the base of the battle's
// sprites and of the base map's walkers.
#pragma once

#include <string>

class AnimationView {
public:
    // Seconds each frame is shown.
    static constexpr float kFrameDelay = 0.05f;

    virtual ~AnimationView() = default;

    // Stores the animation name + suffix of frames 1 to n in the animation cache, once; frames
    // the frame cache does not know are left out.
    static void initAnimation(const std::string& name, const std::string& suffix, int frameCount);
    // The name of frame k: name + suffix + "0001.png" ... "0009.png", "0010.png" ...
    static std::string frameName(const std::string& name, const std::string& suffix, int k);
    // Loads "unit_animation/" + name + ".plist" with "unit_image/" + name + ".png" into the frame
    // cache unless `firstFrame` is known already.
    static void loadFrames(const std::string& name, const std::string& firstFrame);
};
