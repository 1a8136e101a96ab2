// The game's bitmap fonts and the characters its texts use.
#pragma once

#include <vector>

#include "BitmapFont.h"

namespace assetgen {

// Printable ASCII, the typographic marks of the texts and Cyrillic U+0400 to U+045F.
std::vector<char32_t> gameCharacters();

// The table of bitmap fonts. To add one: add a row.
std::vector<BitmapFontStyle> bitmapFontTable();

}  // namespace assetgen
