/*
 * Forwards drawing to one active back end, chosen in beginFrame and kept until the next
 * beginFrame: the counting one, or the software canvas when a capture is pending. endFrame takes
 * the statistics from whichever was active and, for a captured frame, keeps the pixels. A captured
 * frame never reaches null_, whose counts stay those of an earlier frame.
 */
#include "headless/HeadlessRenderBackend.h"

#include "sdl/SdlMedia.h"
#include "sdl/SoftwareCanvas.h"

namespace engine {

HeadlessRenderBackend::HeadlessRenderBackend(Size pixels) : pixels_(pixels) {}

HeadlessRenderBackend::~HeadlessRenderBackend() = default;

void HeadlessRenderBackend::captureNextFrame(std::string path) {
    capturePending_ = true;
    lastCaptureSucceeded_ = false;
    capturePath_ = std::move(path);
}

void HeadlessRenderBackend::beginFrame(const Viewport& viewport, Color4B clear) {
    capturing_ = false;
    active_ = &null_;
    if (capturePending_) {
        capturePending_ = false;
        lastCaptureSucceeded_ = false;
        if (!canvas_)
            canvas_ = SoftwareCanvas::create(pixels_);
        // Without a canvas the request is already spent: the frame is only counted and
        // lastCaptureSucceeded_ stays false.
        if (canvas_) {
            capturing_ = true;
            active_ = &canvas_->backend();
        }
    }
    active_->beginFrame(viewport, clear);
}

void HeadlessRenderBackend::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                                          BlendMode blend) {
    active_->drawTriangles(texture, vertices, count, blend);
}

void HeadlessRenderBackend::pushClip(const PolygonSet& stencil, bool inverted) {
    active_->pushClip(stencil, inverted);
}

void HeadlessRenderBackend::popClip() {
    active_->popClip();
}

void HeadlessRenderBackend::endFrame() {
    active_->endFrame();
    stats_ = active_->stats();
    if (!capturing_)
        return;
    capturing_ = false;
    lastCapture_ = canvas_->pixels();
    // With an empty path, having pixels is enough to succeed.
    lastCaptureSucceeded_ =
        !lastCapture_.empty() && (capturePath_.empty() || savePng(lastCapture_, capturePath_));
}

}  // namespace engine
