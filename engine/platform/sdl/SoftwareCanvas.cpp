#include "sdl/SoftwareCanvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "sdl/SdlRenderBackend.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// A software SDL renderer drawing into an RGBA surface it owns. Members go in reverse order:
// the backend, then the renderer, then the surface.
class SdlSoftwareCanvas final : public SoftwareCanvas {
public:
    SdlSoftwareCanvas(std::unique_ptr<SDL_Surface, SurfaceDeleter> surface,
                      std::unique_ptr<SDL_Renderer, RendererDeleter> renderer)
        : surface_(std::move(surface)),
          renderer_(std::move(renderer)),
          backend_(renderer_.get(), false) {}

    RenderBackend& backend() override { return backend_; }
    Image pixels() const override { return backend_.readPixels(); }

private:
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    SdlRenderBackend backend_;
};

}  // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(Size pixels) {
    const int width = static_cast<int>(std::lround(pixels.width));
    const int height = static_cast<int>(std::lround(pixels.height));
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        log("Software canvas of %dx%d cannot be made: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlSoftwareCanvas>(std::move(surface), std::move(renderer));
}

}  // namespace engine
