// An off-screen picture drawn by the SDL back end in software, behind a header free of SDL types
// (headless screenshots and pixel tests use it).
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareCanvas {
public:
    // A canvas of the given size in pixels; null (with a log line) when SDL cannot make one.
    static std::unique_ptr<SoftwareCanvas> create(Size pixels);
    virtual ~SoftwareCanvas() = default;

    // Draws into the canvas; valid while the canvas lives.
    virtual RenderBackend& backend() = 0;
    // The pixels of the frame last drawn, straight RGBA.
    virtual Image pixels() const = 0;
};

}  // namespace engine
