/*
 * Draws triangles through an SDL renderer inside a design area with black bars around it, and
 * clips them with a stack of off-screen targets. A frame starts with beginFrame, which fixes the
 * viewport and areas the other calls rely on, and ends with endFrame, which closes clips left
 * open, takes a requested screenshot and presents. Pushing a clip sends drawing to a transparent
 * target; popping it erases the rectangles worked out from the stencil and copies the rest onto
 * the target beneath. Uploaded pixels are kept with the engine's textures and marked with the
 * backend that made them.
 */
#include "sdl/SdlRenderBackend.h"

#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "sdl/SdlMedia.h"
#include "sdl/StencilSpans.h"

namespace engine {

namespace {

// Gives each backend its own number. Texture data is looked up by the backend's address, which a
// later backend may reuse, and the serial tells the two apart.
std::atomic<uint64_t> nextSerial{1};

// A texture's pixels uploaded to one backend's renderer.
struct UploadedTexture : Texture::BackendData {
    UploadedTexture(SDL_Texture* texture_, uint64_t serial_, std::weak_ptr<bool> alive_)
        : texture(texture_), serial(serial_), alive(std::move(alive_)) {}
    // A texture that outlives its backend is freed with the renderer, not here.
    ~UploadedTexture() override {
        if (!alive.expired())
            SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    uint64_t serial;
    // Only its expiry is used; the value of the bool is not read.
    std::weak_ptr<bool> alive;
};

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool presents)
    : renderer_(renderer), presents_(presents), serial_(nextSerial++) {}

void SdlRenderBackend::beginFrame(const Viewport& viewport, Color4B clear) {
    viewport_ = viewport;
    frameStats_ = {};
    clips_.clear();
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    // The viewport's offset is measured from the bottom of the window, while SDL counts y from the
    // top. A window 600 high with offset 50 has its area's bottom edge at 550, and a scaled height
    // of 500 puts the top at 50.
    const float left = viewport.offset.x;
    const float bottom = viewport.window.height - viewport.offset.y;
    const float width = viewport.design.width * viewport.scale;
    const float height = viewport.design.height * viewport.scale;
    designArea_.x = static_cast<int>(std::lround(left));
    designArea_.y = static_cast<int>(std::lround(bottom - height));
    // The edges are rounded and then subtracted, so the area ends on the rounded right edge. With
    // left 10.4 and width 100.2 it runs from 10 to 111, 101 pixels wide; rounding the width alone
    // would give 100.
    designArea_.w = static_cast<int>(std::lround(left + width)) - designArea_.x;
    designArea_.h = static_cast<int>(std::lround(bottom)) - designArea_.y;

    // Black bars around the design area, the clear colour inside it.
    bindTarget(nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL_RenderClear ignores the clip rectangle, so this blackens the bars as well.
    SDL_RenderClear(renderer_);
    // Without blending, the clear colour is written as it is, alpha included, instead of being
    // mixed with the black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, &designArea_);
}

// Returns the texture made earlier by this backend, or uploads the image on first use and stores
// the result with the texture. Null means there are no pixels or the upload failed; a failed
// upload is tried again at the next draw.
SDL_Texture* SdlRenderBackend::uploaded(const Texture& texture) {
    if (auto* data = dynamic_cast<UploadedTexture*>(texture.backendData(this));
        data && data->serial == serial_) {
        return data->texture;
    }
    const Image& image = texture.image();
    if (image.empty())
        return nullptr;
    SDL_Texture* sdlTexture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!sdlTexture) {
        log("Texture %s cannot be uploaded: %s", texture.path().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(sdlTexture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    texture.setBackendData(this, std::make_unique<UploadedTexture>(sdlTexture, serial_, alive_));
    return sdlTexture;
}

void SdlRenderBackend::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                                     BlendMode blend) {
    if (count < 3)
        return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = uploaded(*texture);
        // Passing null on to SDL would draw the triangles in plain vertex colours, so the draw is
        // skipped.
        if (!sdlTexture)
            return;
        SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
    }
    // SDL_RenderGeometry takes the blend mode from the texture when there is one and from the
    // renderer otherwise, so both are set.
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    vertices_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 pixel = viewport_.toWindow(v.position);
        vertices_[static_cast<size_t>(i)] = {
            {pixel.x, pixel.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
    }
    // Vertices that do not complete a triangle are left out: a count of 7 draws 6 vertices and
    // adds 2 triangles.
    SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), count - count % 3, nullptr, 0);
    ++frameStats_.drawCalls;
    frameStats_.triangles += count / 3;
}

// Returns the target for a nesting depth, making any missing ones up to it. Targets are kept
// between frames and dropped together when the output size changes. beginFrame reads that size
// after emptying the clip stack, so a resize does not replace a target in the middle of a clip.
SDL_Texture* SdlRenderBackend::clipTarget(size_t depth) {
    if (targetWidth_ != outputWidth_ || targetHeight_ != outputHeight_) {
        targets_.clear();
        targetWidth_ = outputWidth_;
        targetHeight_ = outputHeight_;
    }
    while (targets_.size() <= depth) {
        SdlTextureHandle target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_TARGET, targetWidth_,
                                                  targetHeight_));
        if (!target) {
            log("Clip target cannot be made: %s", SDL_GetError());
            return nullptr;
        }
        // Content drawn with blending over transparent black is premultiplied: composite it as
        // such where the renderer can; the software renderer only offers plain blending.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(target.get(), premultiplied) != 0) {
            SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);
        }
        targets_.push_back(std::move(target));
    }
    return targets_[depth].get();
}

// Switching the target also changes the clip rectangle SDL applies, so it is set again after each
// switch to keep drawing out of the bars.
void SdlRenderBackend::bindTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, &designArea_);
}

void SdlRenderBackend::pushClip(const PolygonSet& stencil, bool inverted) {
    // The stack size before the push is the new clip's depth, so the clip at index n draws into
    // targets_[n].
    SDL_Texture* target =
        SDL_RenderTargetSupported(renderer_) ? clipTarget(clips_.size()) : nullptr;
    if (!target) {
        if (!loggedUnclipped_)
            log("Clipping is not available with this renderer; drawing unclipped");
        loggedUnclipped_ = true;
        // An empty entry is still pushed, so that the matching popClip removes this clip and not
        // an outer one.
        clips_.push_back({{}, false});
        return;
    }
    clips_.push_back({stencil, inverted});
    bindTarget(target);
    // The target may hold pixels from an earlier clip, so it is cleared to full transparency
    // first.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::clearStencil(const Clip& clip) {
    std::vector<std::vector<Vec2>> polygons;
    polygons.reserve(clip.stencil.size());
    for (const auto& polygon : clip.stencil) {
        auto& pixels = polygons.emplace_back();
        for (Vec2 point : polygon)
            pixels.push_back(viewport_.toWindow(point));
    }
    const PixelRect area{designArea_.x, designArea_.y, designArea_.w, designArea_.h};
    const auto rects = stencilRects(polygons, area, clip.inverted);
    std::vector<SDL_Rect> sdlRects;
    sdlRects.reserve(rects.size());
    for (const PixelRect& r : rects)
        sdlRects.push_back({r.x, r.y, r.w, r.h});
    // Rectangles, not triangles: the software renderer ignores "no blending" for geometry.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // With blending off, these fills overwrite pixels with transparency; blended, a colour of
    // alpha 0 would change nothing.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRects(renderer_, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

void SdlRenderBackend::popClip() {
    if (clips_.empty())
        return;
    const Clip clip = std::move(clips_.back());
    const size_t depth = clips_.size() - 1;
    clips_.pop_back();
    // Its triangles already went to the target that was bound before the push, so there is nothing
    // to copy.
    if (depth >= targets_.size())
        return;  // drawn unclipped
    // This has to come before the switch below, because it erases from the target that is still
    // bound, the clip's own.
    clearStencil(clip);
    // Goes back to the enclosing clip's target, or to the output after the outermost: popping the
    // second of two clips binds targets_[0].
    bindTarget(clips_.empty() ? nullptr : targets_[clips_.size() - 1].get());
    SDL_RenderCopy(renderer_, targets_[depth].get(), nullptr, nullptr);
}

// Reads whichever target is bound, so endFrame binds the output first. A failed read gives an
// empty image, which savePng refuses to write.
Image SdlRenderBackend::readPixels() const {
    Image image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0) {
        log("Pixels cannot be read back: %s", SDL_GetError());
        return {};
    }
    return image;
}

void SdlRenderBackend::endFrame() {
    // Clips still open hold drawing that has not reached the output; popping them puts it into the
    // frame and the screenshot.
    while (!clips_.empty())
        popClip();
    bindTarget(nullptr);
    // Done before presenting, because the back buffer's contents are not defined afterwards. The
    // path is cleared even when saving fails, so a request covers one frame.
    if (!screenshotPath_.empty()) {
        savePng(readPixels(), screenshotPath_);
        screenshotPath_.clear();
    }
    if (presents_)
        SDL_RenderPresent(renderer_);
    // Copied once the frame is complete, so stats_ receives whole-frame totals and not running
    // counts.
    stats_ = frameStats_;
}

}  // namespace engine
