// A render back end that draws nothing and counts what it is given: the headless platform's
// stand-in for a screen, and the tests' and benchmarks' window onto the renderer.
#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    // One draw call as it arrived, kept while recording is on.
    struct DrawCall {
        const Texture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        int clipDepth;  // clips in force when it was drawn
    };
    // One pushClip as it arrived, kept while recording is on.
    struct Clip {
        PolygonSet stencil;
        bool inverted;
    };

    void beginFrame(const Viewport& viewport, Color4B clear) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend) override;
    void pushClip(const PolygonSet& stencil, bool inverted) override;
    void popClip() override;
    void endFrame() override;

    // Keeps a copy of every draw call and clip of the frame (off by default: it costs time).
    void setRecording(bool recording) { recording_ = recording; }
    // What the current (or last ended) frame drew, while recording.
    const std::vector<DrawCall>& drawCalls() const { return calls_; }
    const std::vector<Clip>& clips() const { return clips_; }
    const Viewport& viewport() const { return viewport_; }
    int framesEnded() const { return framesEnded_; }
    // The deepest nesting of clips seen in the frame; an unbalanced frame leaves clipDepth() > 0.
    int maxClipDepth() const { return maxClipDepth_; }
    int clipDepth() const { return clipDepth_; }

private:
    RenderStats frame_;
    Viewport viewport_;
    bool recording_ = false;
    std::vector<DrawCall> calls_;
    std::vector<Clip> clips_;
    int framesEnded_ = 0;
    int clipDepth_ = 0;
    int maxClipDepth_ = 0;
};

}  // namespace engine
