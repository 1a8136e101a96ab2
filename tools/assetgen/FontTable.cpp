/*
 * Supplies the data for the bitmap fonts: the characters to draw and the style of each font.
 */
#include "FontTable.h"

#include "SystemFonts.h"

namespace assetgen {

std::vector<char32_t> gameCharacters() {
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        characters.push_back(c);
    }
    // With the no-break space that keeps a number with its unit on one line.
    for (char32_t c : std::u32string_view(U"\u00A0«»—–…№©°±×•‘’“”„→")) {
        characters.push_back(c);
    }
    // These 96 code points hold the Russian alphabet, including Ё at 0x401 and ё at 0x451, which
    // lie outside the run from А to я.
    for (char32_t c = 0x400; c <= 0x45F; ++c) {
        characters.push_back(c);
    }
    return characters;
}

std::vector<BitmapFontStyle> bitmapFontTable() {
    const Colour lightTop = palette::white;
    const Colour lightBottom = palette::sand;
    const Colour redTop = palette::redLight.lighter(0.3);
    const Colour redBottom = palette::red;
    // Values follow the member order of BitmapFontStyle. Equal top and bottom colours give a flat
    // fill.
    return {
        {"fonts/vordanfont", kCondensedBoldFont, 32, lightTop, lightBottom, 2.5},
        {"fonts/vordanfont_ru", kCondensedBoldFont, 32, lightTop, lightBottom, 2.5},
        {"fonts/vordanfontred", kCondensedBoldFont, 32, redTop, redBottom, 2.5},
        {"fonts/whitefont1", kBoldFont, 24, palette::white, palette::white, 0},
    };
}

}  // namespace assetgen
