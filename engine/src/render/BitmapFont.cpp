/*
 * Turns a line-based font description into glyphs, page textures and kerning amounts, then answers
 * lookups in them. parse walks the text once; splitLine cuts each line into a tag and pairs, and
 * the tag decides which table the line fills. Lines with other tags are ignored, and an id out of
 * range drops its line, not the font. Only a missing common line or an empty glyph table makes the
 * parse return null.
 */
#include "engine/render/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One line of the file: its tag and its key=value pairs.
struct FontLine {
    // The views here and in the pairs point into the caller's text and source, so a line must not
    // outlive them.
    std::string_view source;
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;

    // The first pair wins when a key is repeated; a missing key gives an empty view.
    std::string_view text(std::string_view key) const {
        for (const auto& [k, v] : pairs) {
            if (k == key)
                return v;
        }
        return {};
    }
    // What is not a finite number ("nan", "inf", past a float's range) reads as 0, with a line.
    float number(std::string_view key) const {
        const std::string_view value = text(key);
        float result = 0;
        // from_chars ignores the locale and stops at the first character that does not fit, so
        // 12px reads as 12. A missing or non-numeric value reads as 0 without a log line.
        const std::errc error =
            std::from_chars(value.data(), value.data() + value.size(), result).ec;
        if (error == std::errc::result_out_of_range || !std::isfinite(result)) {
            log("Bitmap font %s: %.*s=%.*s is not a finite number, read as 0",
                logName(source).c_str(), static_cast<int>(key.size()), key.data(),
                static_cast<int>(value.size()), value.data());
            return 0;
        }
        return error == std::errc() ? result : 0;
    }
    // A whole number, held within an int's range.
    int whole(std::string_view key) const {
        constexpr float kLowest = -2147483648.0f;
        constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
        // Clamped first because converting a float outside int's range is undefined. A value of
        // 3000000000 becomes 2147483520.
        return static_cast<int>(std::clamp(number(key), kLowest, kHighest));
    }
};

bool isSpace(char c) {
    // The carriage return counts as space, so lines ending in CR LF need no special care.
    return c == ' ' || c == '\t' || c == '\r';
}

// The line page id=0 file="my font.png" gives the tag page and the pairs id, 0 and file, my
// font.png. A key without an equals sign gets an empty value.
FontLine splitLine(std::string_view line, std::string_view source) {
    FontLine out;
    out.source = source;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < line.size() && isSpace(line[i]))
            ++i;
    };
    skipSpaces();
    const std::size_t tagStart = i;
    while (i < line.size() && !isSpace(line[i]))
        ++i;
    out.tag = line.substr(tagStart, i - tagStart);
    // Every pass consumes at least one character, a key's or the equals sign, so the loop ends on
    // malformed lines too.
    while (true) {
        skipSpaces();
        if (i >= line.size())
            break;
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isSpace(line[i]))
            ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                // Quotes let a value hold spaces. Without a closing quote the value runs to the
                // end of the line.
                const std::size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                // Steps past the closing quote, or stays at the end of the line when there is
                // none.
                i = end == line.size() ? end : end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < line.size() && !isSpace(line[i]))
                    ++i;
                value = line.substr(valueStart, i - valueStart);
            }
        }
        out.pairs.emplace_back(key, value);
    }
    return out;
}

}  // namespace

RefPtr<BitmapFont> BitmapFont::parse(std::string_view text, const PageLoader& loadPage,
                                     std::string_view source) {
    RefPtr<BitmapFont> font = makeRef<BitmapFont>();
    bool hasCommon = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break; start then moves past the end and the loop stops.
        if (end == std::string_view::npos)
            end = text.size();
        const FontLine line = splitLine(text.substr(start, end - start), source);
        start = end + 1;
        if (line.tag == "common") {
            hasCommon = true;
            font->lineHeight_ = line.number("lineHeight");
            font->base_ = line.number("base");
        } else if (line.tag == "page") {
            const int id = line.whole("id");
            // The bound keeps a stray id from growing the page table beyond 256 slots.
            if (id < 0 || id > 255)
                continue;
            // Pages may come in any order: id 2 arriving first makes three slots, and 0 and 1 are
            // filled when their lines come.
            if (font->pages_.size() <= static_cast<std::size_t>(id))
                font->pages_.resize(id + 1);
            font->pages_[id] = loadPage(std::string(line.text("file")));
        } else if (line.tag == "char") {
            // A float holds whole numbers exactly up to 2^24, well above 0x10FFFF, so no code
            // point is rounded.
            const float id = line.number("id");
            if (id < 0 || id > 0x10FFFF)
                continue;
            Glyph glyph;
            glyph.rect = {line.number("x"), line.number("y"), line.number("width"),
                          line.number("height")};
            glyph.offset = {line.number("xoffset"), line.number("yoffset")};
            glyph.advance = line.number("xadvance");
            glyph.page = line.whole("page");
            // A later line for the same code point replaces the earlier one.
            font->glyphs_[static_cast<char32_t>(id)] = glyph;
        } else if (line.tag == "kerning") {
            const float first = line.number("first"), second = line.number("second");
            // Both codes are checked before the casts, since converting a negative float to
            // char32_t is undefined.
            if (first < 0 || second < 0 || first > 0x10FFFF || second > 0x10FFFF)
                continue;
            font->kernings_[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
                line.number("amount");
        }
    }
    // When both are missing, the log names the common line.
    if (!hasCommon || font->glyphs_.empty()) {
        log("Bitmap font %.*s has no %s", static_cast<int>(source.size()), source.data(),
            hasCommon ? "glyphs" : "common line");
        return nullptr;
    }
    return font;
}

// Null when the font lacks the character. The pointer leads into the font's own table, so the font
// must outlive its use.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// The order of the pair matters, and a pair without an entry needs no adjustment. Fonts without
// kerning skip the lookup.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty())
        return 0;
    const auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

// A glyph's page number is not checked during parsing, so the range test here is what catches one
// without a page.
Texture* BitmapFont::page(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size())
        return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
