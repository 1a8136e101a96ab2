// A bitmap font in the text .fnt format: glyph pictures on one or more page textures.
//
// The file is lines of a tag followed by key=value pairs (values may be quoted):
//   info face="..." size=32 ...        (ignored)
//   common lineHeight=36 base=29 ...   line height and baseline, in pixels
//   page id=0 file="font_0.png"        a page picture, relative to the .fnt file
//   chars count=...                    (ignored)
//   char id=1044 x= y= width= height= xoffset= yoffset= xadvance= page=
//                                      one glyph; id is the Unicode code point
//   kernings count=...                 (ignored)
//   kerning first= second= amount=     extra advance between two code points
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect rect;    // in the page texture's pixels, origin top-left
        Vec2 offset;  // from the pen and the line's top to the picture's top-left, y down
        float advance = 0;
        int page = 0;
    };
    // Gives the texture for a page file name as the .fnt file writes it (null when missing).
    using PageLoader = std::function<Texture*(const std::string& file)>;

    // Parses .fnt text; null with a log line naming `source` when it has no "common" line or no
    // glyph. Lines it does not know are skipped.
    static RefPtr<BitmapFont> parse(std::string_view text, const PageLoader& loadPage,
                                    std::string_view source);

    // The glyph of a code point, or null when the font lacks it.
    const Glyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;
    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    // The texture of a page, or null when it was missing.
    Texture* page(int index) const;

private:
    static uint64_t pairKey(char32_t first, char32_t second) {
        return (static_cast<uint64_t>(first) << 32) | second;
    }

    float lineHeight_ = 0;
    float base_ = 0;
    std::vector<RefPtr<Texture>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace engine
