// Draws the engine's triangles and clips with any SDL renderer: the window's, or a software one
// on a surface.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "sdl/SdlHandles.h"

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // Draws with `renderer` (borrowed: it must outlive this backend). `presents`: show each
    // finished frame (a window) rather than leave it in the target (a surface).
    SdlRenderBackend(SDL_Renderer* renderer, bool presents);

    void beginFrame(const Viewport& viewport, Color4B clear) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend) override;
    void pushClip(const PolygonSet& stencil, bool inverted) override;
    void popClip() override;
    void endFrame() override;

    // Writes the frame being drawn as a PNG when it ends (before it is shown).
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // What the renderer's output shows now, straight RGBA.
    Image readPixels() const;

private:
    struct Clip {
        PolygonSet stencil;
        bool inverted;
    };

    SDL_Texture* uploaded(const Texture& texture);
    SDL_Texture* clipTarget(size_t depth);
    void bindTarget(SDL_Texture* target);
    void clearStencil(const Clip& clip);

    SDL_Renderer* renderer_;
    bool presents_;
    uint64_t serial_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Viewport viewport_;
    SDL_Rect designArea_{};
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    RenderStats frameStats_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Clip> clips_;
    std::vector<SdlTextureHandle> targets_;  // one per clip depth
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SDL_BlendMode compositeBlend_ = SDL_BLENDMODE_BLEND;
    std::string screenshotPath_;
    bool loggedUnclipped_ = false;
};

}  // namespace engine
