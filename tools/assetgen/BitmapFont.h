// Bitmap fonts: glyphs of an installed font drawn in the house style on one page, described by a
// text .fnt file (info, common, page, chars, char and kerning lines).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Colour.h"

namespace assetgen {

struct BitmapFontStyle {
    std::string path;  // below the resource folder, without extension: "fonts/vordanfont"
    std::filesystem::path faceFile;
    double pixelSize;  // the em size
    Colour fillTop;    // the fill is shaded from the cap height down to the baseline
    Colour fillBottom;
    double outline;  // width of the dark outline in pixels; 0 for none
};

// Draws the characters the font has (others are left out), packs them on one page and writes
// <path>.fnt and <path>.png below `root`. Throws std::runtime_error when a file cannot be
// written or the font cannot be read.
void writeBitmapFont(const BitmapFontStyle& style, const std::vector<char32_t>& characters,
                     const std::filesystem::path& root);

}  // namespace assetgen
