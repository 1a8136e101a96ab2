// The bitmap fonts are well-formed text .fnt files whose page holds every glyph the game's
// English and Russian texts need.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratedFiles.h"

namespace {

using assetgen_test::kResources;
using assetgen_test::readBytes;
using assetgen_test::readPngHeader;

// One line of a .fnt file: its tag and its key=value fields (quotes removed).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> fields;
    // Throws when the field is missing or does not start with a number, which fails the running
    // test.
    int number(const std::string& key) const { return std::stoi(fields.at(key)); }
};

// Splits each line at spaces into a tag and its fields: "char id=32 width=0" gives the tag "char"
// with id "32" and width "0". Every field is expected to have an equals sign.
std::vector<FntLine> parseFnt(const std::string& text) {
    std::vector<FntLine> lines;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        FntLine line;
        // A line without a space is all tag: the position is npos, substr takes the whole line and
        // the field loop is skipped.
        size_t at = raw.find(' ');
        line.tag = raw.substr(0, at);
        while (at != std::string::npos && at < raw.size()) {
            const size_t start = raw.find_first_not_of(' ', at);
            if (start == std::string::npos) {
                break;
            }
            const size_t equals = raw.find('=', start);
            const std::string key = raw.substr(start, equals - start);
            size_t end;
            std::string value;
            // A quoted value runs to its closing quote, so spaces inside it do not split it. The
            // increment then steps past that quote.
            if (raw[equals + 1] == '"') {
                end = raw.find('"', equals + 2);
                value = raw.substr(equals + 2, end - equals - 2);
                ++end;
            } else {
                // The last field has no space after it, so end is npos: the value takes the rest
                // of the line and the loop stops.
                end = raw.find(' ', equals);
                value = raw.substr(equals + 1, end == std::string::npos ? end : end - equals - 1);
            }
            line.fields[key] = value;
            at = end;
        }
        lines.push_back(line);
    }
    return lines;
}

// Expects well-formed UTF-8; continuation bytes are not checked.
std::u32string toUtf32(const std::string& utf8) {
    std::u32string result;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte, and each further byte adds six bits.
        // For "Ё", bytes D0 81, the length is 2, the mask 0x1F leaves 0x10, and (0x10 << 6) | 0x01
        // gives 0x401.
        char32_t codePoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        result.push_back(codePoint);
        i += length;
    }
    return result;
}

struct FontCase {
    const char* file;
    int size;
};

class BitmapFontFiles : public testing::TestWithParam<FontCase> {
protected:
    // Parses the font again for each test. A failed ASSERT here keeps the test body from running
    // on an empty font.
    void SetUp() override {
        const std::string text = readBytes(kResources / GetParam().file);
        ASSERT_FALSE(text.empty()) << GetParam().file;
        lines_ = parseFnt(text);
        for (const FntLine& line : lines_) {
            if (line.tag == "char") {
                // A repeated id overwrites the earlier entry, leaving the map smaller than the
                // number of char lines; the glyph count test relies on this.
                chars_[static_cast<char32_t>(line.number("id"))] = line;
            }
        }
    }

    // Finds the line with a tag that must occur exactly once. If it is missing, the caller gets an
    // empty line, whose number() throws instead of a null pointer being followed. That line is
    // static so the reference outlives the call.
    const FntLine& only(const std::string& tag) {
        const FntLine* found = nullptr;
        int count = 0;
        for (const FntLine& line : lines_) {
            if (line.tag == tag) {
                found = &line;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << tag;
        static const FntLine none;
        return found != nullptr ? *found : none;
    }

    // In file order, which lets the header test expect "info" first.
    std::vector<FntLine> lines_;
    std::map<char32_t, FntLine> chars_;
};

TEST_P(BitmapFontFiles, HeaderDescribesItsOnePage) {
    EXPECT_EQ(lines_.at(0).tag, "info");
    EXPECT_EQ(only("info").number("size"), GetParam().size);
    const FntLine& common = only("common");
    EXPECT_EQ(common.number("pages"), 1);
    EXPECT_GT(common.number("base"), 0);
    EXPECT_LT(common.number("base"), common.number("lineHeight"));

    const FntLine& page = only("page");
    EXPECT_EQ(page.number("id"), 0);
    // The page's file name is relative to the folder of the .fnt file.
    const auto folder = (kResources / GetParam().file).parent_path();
    const auto png = readPngHeader(folder / page.fields.at("file"));
    ASSERT_TRUE(png.valid) << page.fields.at("file");
    EXPECT_EQ(static_cast<int>(png.width), common.number("scaleW"));
    EXPECT_EQ(static_cast<int>(png.height), common.number("scaleH"));
}

TEST_P(BitmapFontFiles, EveryGlyphLiesOnThePageAndIsCountedOnce) {
    const FntLine& common = only("common");
    int charLines = 0;
    for (const FntLine& line : lines_) {
        if (line.tag != "char") {
            continue;
        }
        ++charLines;
        EXPECT_GE(line.number("x"), 0);
        EXPECT_GE(line.number("y"), 0);
        // x + width is one past the glyph's last column, so it may equal the page width.
        EXPECT_LE(line.number("x") + line.number("width"), common.number("scaleW"));
        EXPECT_LE(line.number("y") + line.number("height"), common.number("scaleH"));
        EXPECT_GT(line.number("xadvance"), 0) << line.fields.at("id");
        EXPECT_EQ(line.number("page"), 0);
    }
    EXPECT_EQ(only("chars").number("count"), charLines);
    EXPECT_EQ(static_cast<int>(chars_.size()), charLines) << "a code point appears twice";
}

TEST_P(BitmapFontFiles, KerningPairsNameKnownGlyphs) {
    int pairs = 0;
    for (const FntLine& line : lines_) {
        if (line.tag == "kerning") {
            ++pairs;
            EXPECT_TRUE(chars_.count(static_cast<char32_t>(line.number("first"))));
            EXPECT_TRUE(chars_.count(static_cast<char32_t>(line.number("second"))));
            EXPECT_NE(line.number("amount"), 0);
        }
    }
    // A font without kerning pairs may leave out the "kernings" line, which only() would otherwise
    // report as missing.
    if (pairs > 0) {
        EXPECT_EQ(only("kernings").number("count"), pairs);
    }
}

TEST_P(BitmapFontFiles, HasEveryCharacterOfTheGamesTexts) {
    const char* texts[] = {
        "The quick brown fox jumps over the lazy dog! 0123456789 #$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
        "Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖИК В ТУМАНЕ",
        "«Казарма» — уровень №5 – готово… © Ђђ Єє Її Ўў Ѐѐ Ѝѝ",
    };
    for (const char* text : texts) {
        for (char32_t c : toUtf32(text)) {
            EXPECT_TRUE(chars_.count(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    // Covers the Cyrillic range from Ѐ to џ in full, including letters that the sample texts do
    // not use.
    for (char32_t c = 0x400; c <= 0x45F; ++c) {
        EXPECT_TRUE(chars_.count(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
    }
    // The space draws nothing but must still move the pen, or words would run together.
    const FntLine& space = chars_.at(U' ');
    EXPECT_EQ(space.number("width"), 0);
    EXPECT_GT(space.number("xadvance"), 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapFontFiles,
                         testing::Values(FontCase{"fonts/vordanfont.fnt", 32},
                                         FontCase{"fonts/vordanfont_ru.fnt", 32},
                                         FontCase{"fonts/vordanfontred.fnt", 32},
                                         FontCase{"fonts/whitefont1.fnt", 24}));

enum class Fill { Light, Red, White };

struct FontLookCase {
    const char* page;
    Fill fill;
    bool outlined;
};

class BitmapFontLook : public testing::TestWithParam<FontLookCase> {};

// The brightest solid pixel shows the fill; the darkest shows whether there is an outline.
TEST_P(BitmapFontLook, GlyphsHaveTheFontsFillAndOutline) {
    const FontLookCase& font = GetParam();
    const engine::Image page = assetgen_test::decodePicture(kResources / font.page);
    ASSERT_FALSE(page.empty()) << font.page;
    // Both start at the opposite extreme so that solid pixels replace them. On a page with no
    // solid pixel, brightest stays black and the fill check fails.
    assetgen_test::Pixel brightest{0, 0, 0, 0};
    assetgen_test::Pixel darkest{255, 255, 255, 255};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const assetgen_test::Pixel pixel = assetgen_test::pixelAt(page, x, y);
            // Partly transparent pixels, such as soft glyph edges, say nothing reliable about the
            // fill or the outline.
            if (pixel.a < 255) {
                continue;
            }
            if (pixel.brightness() > brightest.brightness()) {
                brightest = pixel;
            }
            if (pixel.brightness() < darkest.brightness()) {
                darkest = pixel;
            }
        }
    }
    switch (font.fill) {
        case Fill::Light:
        case Fill::White:
            // Testing the smallest channel requires all three to be bright, which rules out a
            // strong tint.
            EXPECT_GE(std::min({brightest.r, brightest.g, brightest.b}), 230);
            break;
        case Fill::Red:
            EXPECT_GT(brightest.r, 200);
            // Red must exceed 1.4 times green, in whole numbers: green 150 gives 210, so red needs
            // at least 211.
            EXPECT_GT(brightest.r, brightest.g * 14 / 10);
            EXPECT_GT(brightest.r, brightest.b * 14 / 10);
            break;
    }
    if (font.outlined) {
        // brightness() is a sum of three channels, so this asks for an average below 60.
        EXPECT_LT(darkest.brightness(), 3 * 60) << "no dark outline";
    } else {
        // Without an outline even the darkest solid pixel has to be nearly white.
        EXPECT_GE(std::min({darkest.r, darkest.g, darkest.b}), 230) << "plain white expected";
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapFontLook,
                         testing::Values(FontLookCase{"fonts/vordanfont.png", Fill::Light, true},
                                         FontLookCase{"fonts/vordanfont_ru.png", Fill::Light, true},
                                         FontLookCase{"fonts/vordanfontred.png", Fill::Red, true},
                                         FontLookCase{"fonts/whitefont1.png", Fill::White, false}));

}  // namespace
