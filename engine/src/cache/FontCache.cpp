/*
 * Loads bitmap fonts on first request and keeps them by the path asked for, so later requests
 * return the same object. A font that can't be found or parsed gives null and isn't stored, so the
 * next request tries again.
 */
#include "engine/cache/FontCache.h"

#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

BitmapFont* FontCache::getFont(const std::string& fontPath) {
    const auto found = fonts_.find(fontPath);
    if (found != fonts_.end())
        return found->second.get();
    const std::string fullPath = Files::instance().fullPath(fontPath);
    const auto text = fullPath.empty() ? std::nullopt : Files::readText(fullPath);
    if (!text) {
        log("Bitmap font %s not found", logName(fontPath).c_str());
        return nullptr;
    }
    // Pages sit beside the font: keep the font's folder so the texture keys stay relative.
    const std::size_t slash = fontPath.rfind('/');
    // The slash is kept: "fonts/a.fnt" gives "fonts/", and its page "a.png" is loaded as
    // "fonts/a.png".
    const std::string folder = slash == std::string::npos ? "" : fontPath.substr(0, slash + 1);
    const auto loadPage = [&folder](const std::string& file) {
        return TextureCache::instance().addImage(folder + file);
    };
    RefPtr<BitmapFont> font = BitmapFont::parse(*text, loadPage, fontPath);
    if (!font)
        return nullptr;
    fonts_[fontPath] = font;
    return font.get();
}

}  // namespace engine
