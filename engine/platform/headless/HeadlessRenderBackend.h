// The headless platform's drawing: frames go to the counting null back end, except a frame asked
// for as a picture, which is drawn in software.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "headless/NullRenderBackend.h"

namespace engine {

class SoftwareCanvas;

class HeadlessRenderBackend final : public RenderBackend {
public:
    explicit HeadlessRenderBackend(Size pixels);
    ~HeadlessRenderBackend() override;

    // Draws the next frame in software and keeps its pixels; also writes them as a PNG at `path`
    // unless it is empty.
    void captureNextFrame(std::string path);
    bool isCapturePending() const { return capturePending_; }
    void cancelCapture() { capturePending_ = false; }
    // The pixels of the frame last captured (empty before the first).
    const Image& lastCapture() const { return lastCapture_; }
    // Whether the last capture was drawn and, when asked for, written.
    bool lastCaptureSucceeded() const { return lastCaptureSucceeded_; }
    NullRenderBackend& counting() { return null_; }

    void beginFrame(const Viewport& viewport, Color4B clear) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend) override;
    void pushClip(const PolygonSet& stencil, bool inverted) override;
    void popClip() override;
    void endFrame() override;

private:
    Size pixels_;
    NullRenderBackend null_;
    std::unique_ptr<SoftwareCanvas> canvas_;  // made on the first capture
    RenderBackend* active_ = &null_;
    bool capturePending_ = false;
    bool capturing_ = false;
    std::string capturePath_;
    Image lastCapture_;
    bool lastCaptureSucceeded_ = false;
};

}  // namespace engine
