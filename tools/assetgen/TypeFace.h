// A TrueType font read with FreeType: glyph metrics, kerning and glyph outlines as cairo paths.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace assetgen {

// Extent of one glyph in pixels, x to the right and y up from the baseline origin.
struct GlyphExtent {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    double advance = 0;
    bool empty() const { return xMax <= xMin || yMax <= yMin; }
};

// One font file at one pixel size, unhinted so that every run gives the same shapes.
class TypeFace {
public:
    // Throws std::runtime_error when the file cannot be read as a font.
    TypeFace(const std::filesystem::path& file, double pixelSize);
    ~TypeFace();
    TypeFace(const TypeFace&) = delete;
    TypeFace& operator=(const TypeFace&) = delete;

    // Family and style, for example "DejaVu Sans Bold".
    std::string name() const;
    // Line metrics in pixels; the descender is negative.
    double ascender() const;
    double descender() const;
    double capHeight();

    bool hasGlyph(char32_t codePoint) const;
    GlyphExtent extent(char32_t codePoint);
    // Horizontal kerning between two neighbours in pixels (0 when the font has none).
    double kerning(char32_t left, char32_t right) const;

    // Adds the glyph's outline to the current path, its baseline origin at (x, y) in cairo's
    // y-down space.
    void appendGlyphPath(cairo_t* context, char32_t codePoint, double x, double y);
    // Adds a line of text, kerned, starting at the baseline point (x, y); returns the advance.
    double appendTextPath(cairo_t* context, std::u32string_view text, double x, double y);
    // The advance of a line of text, kerned.
    double textWidth(std::u32string_view text);

private:
    struct Handles;
    void loadGlyph(char32_t codePoint);

    std::unique_ptr<Handles> handles_;
    double pixelSize_;
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace assetgen
