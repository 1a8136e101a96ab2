#include "sdl/SoftwareCanvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlRenderBackend.h"

namespace engine {

namespace {

// A software SDL renderer drawing into an RGBA surface it owns. Members go in reverse order:
// the backend, then the renderer, then the surface.
class SdlSoftwareCanvas final : public SoftwareCanvas {
public:
    SdlSoftwareCanvas(SdlSurfaceHandle surface, SdlRendererHandle renderer)
        : surface_(std::move(surface)),
          renderer_(std::move(renderer)),
          backend_(renderer_.get(), false) {}

    RenderBackend& backend() override { return backend_; }
    Image pixels() const override { return backend_.readPixels(); }

private:
    SdlSurfaceHandle surface_;
    SdlRendererHandle renderer_;
    SdlRenderBackend backend_;
};

}  // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(Size pixels) {
    const int width = static_cast<int>(std::lround(pixels.width));
    const int height = static_cast<int>(std::lround(pixels.height));
    SdlSurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SdlRendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        log("Software canvas of %dx%d cannot be made: %s", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlSoftwareCanvas>(std::move(surface), std::move(renderer));
}

}  // namespace engine
