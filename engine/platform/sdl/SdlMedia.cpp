/*
 * Turns picture files and text into straight RGBA images, and writes such images out as PNG.
 * Decoding and text drawing both end in an SDL surface, which is copied into packed rows and then
 * freed by the function that obtained it. Text is drawn in white first, then coloured and widened
 * as plain pixels. Opened fonts are shared by the whole process, so text drawing holds the cache's
 * lock from the font lookup until the picture is finished.
 */
#include "sdl/SdlMedia.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Copies a surface of any format into straight RGBA rows.
std::unique_ptr<Image> toImage(SDL_Surface* surface) {
    // This makes a second surface; the one passed in still belongs to the caller, who frees it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return nullptr;
    auto image = std::make_unique<Image>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4, while
    // the image has no padding between rows.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                    src + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Open fonts by file and size. SDL_ttf is not thread-safe, so every use holds the lock.
class TrueTypeFonts {
public:
    static TrueTypeFonts& instance() {
        static auto* cache = new TrueTypeFonts;  // never destroyed: text may be drawn at exit
        return *cache;
    }
    std::mutex& mutex() { return mutex_; }
    // Caller holds the lock. Null when the font cannot be opened.
    TTF_Font* font(const std::string& path, int size) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            log("Cannot start the font library: %s", TTF_GetError());
            return nullptr;
        }
        // The size is part of the key, so one file used at two sizes is held as two open fonts.
        const auto key = std::make_pair(path, size);
        if (auto found = fonts_.find(key); found != fonts_.end())
            return found->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            log("Font %s not found: %s", path.c_str(), TTF_GetError());
            return nullptr;
        }
        // Only fonts that opened are stored, so a missing file is tried and logged again at each
        // request. Entries are not closed or removed here, which keeps the returned pointers
        // valid.
        fonts_[key] = font;
        return font;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

int wrappedAlign(TextStyle::Align align) {
    switch (align) {
        case TextStyle::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextStyle::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextStyle::Align::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Tints white text: the colour replaces the channels and its alpha scales the coverage.
void tint(Image& image, Color4B color) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        image.rgba[i] = color.r;
        image.rgba[i + 1] = color.g;
        image.rgba[i + 2] = color.b;
        // Scales the glyph's coverage: coverage 128 with alpha 128 gives 128 * 128 / 255 = 64, and
        // alpha 255 leaves it unchanged.
        image.rgba[i + 3] = static_cast<uint8_t>(image.rgba[i + 3] * color.a / 255);
    }
}

// Places the picture in a wider one, aligned, with transparent margins.
Image widen(const Image& image, int width, TextStyle::Align align) {
    Image wide;
    wide.width = width;
    wide.height = image.height;
    wide.rgba.assign(static_cast<size_t>(width) * image.height * 4, 0);
    // The width must be at least the picture's own, or the row copies would run outside the new
    // rows; renderTextImage checks this before calling. For width 100 and a picture 61 wide, spare
    // is 39 and centring puts 19 empty columns on the left and 20 on the right.
    const int spare = width - image.width;
    const int left = align == TextStyle::Align::Center  ? spare / 2
                     : align == TextStyle::Align::Right ? spare
                                                        : 0;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(wide.rgba.data() + (static_cast<size_t>(y) * width + left) * 4,
                    image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                    static_cast<size_t>(image.width) * 4);
    }
    return wide;
}

}  // namespace

std::unique_ptr<Image> decodeImageFile(const std::string& path) {
    // The decoders load on first use; do it once before worker threads race for it.
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log("Image %s cannot be read: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    auto image = toImage(surface);
    SDL_FreeSurface(surface);
    if (!image)
        log("Image %s cannot be converted: %s", path.c_str(), SDL_GetError());
    return image;
}

std::unique_ptr<Image> renderTextImage(const TextStyle& style, const std::string& utf8) {
    TrueTypeFonts& cache = TrueTypeFonts::instance();
    std::lock_guard lock(cache.mutex());
    // Sizes are rounded to whole points and kept at 1 or more, so 0.4 opens the font at 1.
    TTF_Font* font =
        cache.font(style.fontFile, std::max(1, static_cast<int>(std::lround(style.size))));
    if (!font)
        return nullptr;

    // Rounded up so that the limit is not narrowed: 120.2 becomes 121. With 0, SDL_ttf breaks
    // lines only at newlines.
    const int wrap = style.maxWidth > 0 ? static_cast<int>(std::ceil(style.maxWidth)) : 0;
    // With no maximum width this picture is 0 pixels wide but still has the height of a line,
    // which layout can use.
    if (utf8.empty()) {
        auto empty = std::make_unique<Image>();
        empty->width = wrap;
        empty->height = TTF_FontHeight(font);
        empty->rgba.assign(static_cast<size_t>(empty->width) * empty->height * 4, 0);
        return empty;
    }
    // The alignment is kept in the font object, which other texts share through the cache, so it
    // is set before each drawing and under the same lock.
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!surface) {
        log("Text cannot be drawn: %s", TTF_GetError());
        return nullptr;
    }
    auto image = toImage(surface);
    SDL_FreeSurface(surface);
    if (!image)
        return nullptr;
    tint(*image, style.color);
    // SDL_ttf may return a picture narrower than the wrap width. Tinting comes first, so the added
    // margins stay zero in all four channels.
    if (wrap > image->width)
        *image = widen(*image, wrap, style.align);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        log("Screenshot %s not written: nothing was drawn", path.c_str());
        return false;
    }
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    // A failure to create the folder is not reported here; it shows up as a failed write below.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it, and freeing the surface leaves the pixels alone. The cast is there because SDL takes a
    // non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        log("Screenshot %s not written: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
