// The bitmap-font reader on any text.
#include "FuzzSupport.h"
#include "engine/render/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    // No page image is loaded: the answer is null for every name, leaving the text as the only
    // input.
    const auto noPages = [](const std::string&) -> engine::Texture* { return nullptr; };
    const engine::RefPtr<engine::BitmapFont> font =
        engine::BitmapFont::parse(fuzz::bytes(data, size), noPages, "fuzz.fnt");
    if (font) {
        // The parsed font may lack any of these codes.
        for (char32_t code : {U'A', U'0', U'Ж', U' '}) {
            font->glyph(code);
            font->kerning(code, U'A');
        }
        font->page(0);
    }
    return 0;
}
