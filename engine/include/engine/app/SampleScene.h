// A sample of what the engine draws: sprites, labels in both alphabets, a menu, an inverted clip
// with a running action under it. Shown by the game until it has a title screen of its own, and
// kept as documentation of the node tree.
#pragma once

#include <string>

#include "engine/app/AppDelegate.h"

namespace engine {

class Scene;

// A new, autoreleased sample scene. Labels use the bitmap font `bitmapFont` (a .fnt path through
// engine::Files) when it can be found, a system font otherwise.
Scene* createSampleScene(const std::string& bitmapFont = "");

// Runs the sample scene at 60 frames a second.
class SampleAppDelegate : public AppDelegate {
public:
    explicit SampleAppDelegate(std::string bitmapFont = "") : bitmapFont_(std::move(bitmapFont)) {}
    void applicationDidFinishLaunching() override;

private:
    std::string bitmapFont_;
};

}  // namespace engine
