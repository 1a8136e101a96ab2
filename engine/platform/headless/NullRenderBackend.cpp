/*
 * Tallies draw calls, triangles and clip nesting from beginFrame, which resets them, to endFrame,
 * which publishes the tally as stats_.
 */
#include "headless/NullRenderBackend.h"

#include <algorithm>

namespace engine {

void NullRenderBackend::beginFrame(const Viewport& viewport, Color4B) {
    viewport_ = viewport;
    frame_ = {};
    calls_.clear();
    clips_.clear();
    clipDepth_ = 0;
    maxClipDepth_ = 0;
}

void NullRenderBackend::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                                      BlendMode blend) {
    if (count <= 0)
        return;
    ++frame_.drawCalls;
    // Three vertices make a triangle, so a count of 6 adds 2.
    frame_.triangles += count / 3;
    if (recording_) {
        // The vertices are copied, but the texture stays a bare pointer, valid only while the
        // texture lives.
        calls_.push_back(
            {texture, blend, std::vector<Vertex>(vertices, vertices + count), clipDepth_});
    }
}

void NullRenderBackend::pushClip(const PolygonSet& stencil, bool inverted) {
    ++clipDepth_;
    maxClipDepth_ = std::max(maxClipDepth_, clipDepth_);
    if (recording_)
        clips_.push_back({stencil, inverted});
}

void NullRenderBackend::popClip() {
    // An extra pop is ignored, so the depth never goes negative.
    if (clipDepth_ > 0)
        --clipDepth_;
}

void NullRenderBackend::endFrame() {
    stats_ = frame_;
    ++framesEnded_;
}

}  // namespace engine
