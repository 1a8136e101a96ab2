// Bitmap fonts by path, each read once and shared by every label that uses it.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/BitmapFont.h"

namespace engine {

class FontCache {
public:
    static FontCache& instance();

    // The font of a .fnt file (relative to the resource folders, or absolute), read now if it
    // is not cached; its pages are looked up beside it and loaded through the texture cache.
    // Null with a log line when the file is missing or not a font (asked again next time).
    BitmapFont* getFont(const std::string& fontPath);
    void removeAll() { fonts_.clear(); }

private:
    std::unordered_map<std::string, RefPtr<BitmapFont>> fonts_;
};

}  // namespace engine
