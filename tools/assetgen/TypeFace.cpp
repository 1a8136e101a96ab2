/*
 * Reads glyphs through FreeType and hands their outlines to cairo, converting from 26.6 fixed
 * point with y up to pixels with y down. Measuring and drawing both go through loadGlyph, which
 * fills the face's single glyph slot, so each load replaces the glyph before it. Text is handled
 * one code point at a time, with kerning added between neighbours. decodeUtf8 turns byte strings
 * into the code points these methods take.
 */
#include "TypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kUnitsPerPixel = 64.0;  // FreeType's 26.6 fixed point

// State for turning a FreeType outline into a cairo path.
struct PathSink {
    cairo_t* context;
    double originX;
    double originY;
    double lastX = 0;  // last point, in FreeType units
    double lastY = 0;

    double toX(double x) const { return originX + x / kUnitsPerPixel; }
    // Subtracting flips the axis: a point 128 units above the baseline lands 2 pixels above
    // originY.
    double toY(double y) const { return originY - y / kUnitsPerPixel; }
};

// Starts a contour, first closing the previous one, because FreeType reports no end of contour. On
// the first contour the close does nothing unless the context already holds an open subpath.
int moveTo(const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    cairo_close_path(sink->context);
    cairo_move_to(sink->context, sink->toX(to->x), sink->toY(to->y));
    sink->lastX = to->x;
    sink->lastY = to->y;
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    cairo_line_to(sink->context, sink->toX(to->x), sink->toY(to->y));
    // cairo gets its current point by itself; this copy is for conicTo, which needs the segment's
    // start in FreeType units.
    sink->lastX = to->x;
    sink->lastY = to->y;
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    cairo_curve_to(sink->context, sink->toX(c1->x), sink->toY(c1->y), sink->toX(c2->x),
                   sink->toY(c2->y), sink->toX(to->x), sink->toY(to->y));
    sink->lastX = to->x;
    sink->lastY = to->y;
    return 0;
}

// A quadratic segment as the equivalent cubic one.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* sink = static_cast<PathSink*>(user);
    // Each cubic control point lies two thirds of the way from an end point to the quadratic
    // control point. With x running from 0 through control 96 to 192, they fall at 64 and 128.
    const double c1x = sink->lastX + 2.0 / 3.0 * (control->x - sink->lastX);
    const double c1y = sink->lastY + 2.0 / 3.0 * (control->y - sink->lastY);
    const double c2x = to->x + 2.0 / 3.0 * (control->x - to->x);
    const double c2y = to->y + 2.0 / 3.0 * (control->y - to->y);
    cairo_curve_to(sink->context, sink->toX(c1x), sink->toY(c1y), sink->toX(c2x), sink->toY(c2y),
                   sink->toX(to->x), sink->toY(to->y));
    sink->lastX = to->x;
    sink->lastY = to->y;
    return 0;
}

// Without hinting the outline keeps its scaled shape, and without embedded bitmaps the slot holds
// an outline for scalable fonts, which the path and the extent are read from.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

// Owns the FreeType objects. The face must go first, since closing the library destroys its
// remaining faces too. The null checks cover a constructor that throws halfway: handles_ is
// already built by then, so this destructor still runs.
struct TypeFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handles() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

TypeFace::TypeFace(const std::filesystem::path& file, double pixelSize)
    : handles_(std::make_unique<Handles>()), pixelSize_(pixelSize) {
    if (FT_Init_FreeType(&handles_->library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    if (FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face) != 0) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
    // At 72 dpi a point equals a pixel, so the size passes straight through in 64ths: 20.5 pixels
    // becomes 1312. The width of 0 below means the same as the height.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * kUnitsPerPixel));
    if (FT_Set_Char_Size(handles_->face, 0, size, 72, 72) != 0) {
        throw std::runtime_error("cannot size the font " + file.string());
    }
}

// Defaulted here rather than in the header because unique_ptr needs the complete Handles to delete
// it.
TypeFace::~TypeFace() = default;

std::string TypeFace::name() const {
    std::string family = handles_->face->family_name != nullptr ? handles_->face->family_name : "";
    const char* style = handles_->face->style_name;
    // "Book" is treated as the regular style and left out, so that face is named by its family
    // alone.
    if (style != nullptr && std::string_view(style) != "Book") {
        family += std::string(" ") + style;
    }
    return family;
}

double TypeFace::ascender() const {
    const FT_Face face = handles_->face;
    // Scaled from font units rather than read from the face's size metrics, which FreeType rounds
    // to whole pixels. An ascender of 1536 in an em of 2048 gives 24 at 32 pixels.
    return pixelSize_ * face->ascender / face->units_per_EM;
}

double TypeFace::descender() const {
    const FT_Face face = handles_->face;
    return pixelSize_ * face->descender / face->units_per_EM;
}

double TypeFace::capHeight() {
    // The flat top of H stands for the height of capitals; measuring it replaces the glyph in the
    // slot.
    return extent(U'H').yMax;
}

bool TypeFace::hasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(handles_->face, codePoint) != 0;
}

void TypeFace::loadGlyph(char32_t codePoint) {
    // An unmapped code point gives index 0, the font's missing-glyph shape, so it loads without an
    // error; hasGlyph tells the two apart.
    const FT_UInt index = FT_Get_Char_Index(handles_->face, codePoint);
    if (FT_Load_Glyph(handles_->face, index, kLoadFlags) != 0) {
        throw std::runtime_error("cannot load a glyph of " + name());
    }
}

GlyphExtent TypeFace::extent(char32_t codePoint) {
    loadGlyph(codePoint);
    const FT_GlyphSlot slot = handles_->face->glyph;
    GlyphExtent extent;
    extent.advance = slot->advance.x / kUnitsPerPixel;
    // A blank glyph such as a space keeps a zero box, so empty() is true, but still has its
    // advance.
    if (slot->outline.n_points > 0) {
        FT_BBox box;
        // The control box also encloses off-curve control points, so it may be larger than the ink
        // but never smaller.
        FT_Outline_Get_CBox(&slot->outline, &box);
        extent.xMin = box.xMin / kUnitsPerPixel;
        extent.yMin = box.yMin / kUnitsPerPixel;
        extent.xMax = box.xMax / kUnitsPerPixel;
        extent.yMax = box.yMax / kUnitsPerPixel;
    }
    return extent;
}

double TypeFace::kerning(char32_t left, char32_t right) const {
    const FT_Face face = handles_->face;
    if (!FT_HAS_KERNING(face)) {
        return 0;
    }
    FT_Vector delta{};
    // Unfitted kerning keeps fractions of a pixel, matching the unhinted outlines.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_UNFITTED, &delta);
    return delta.x / kUnitsPerPixel;
}

void TypeFace::appendGlyphPath(cairo_t* context, char32_t codePoint, double x, double y) {
    loadGlyph(codePoint);
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    PathSink sink{context, x, y};
    FT_Outline_Decompose(&handles_->face->glyph->outline, &funcs, &sink);
    // Closes the last contour, which no further moveTo follows.
    cairo_close_path(context);
}

double TypeFace::appendTextPath(cairo_t* context, std::u32string_view text, double x, double y) {
    double pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            // Kerning moves the pen before the glyph is placed. textWidth adds up the same terms,
            // so both report the same advance and a line can be measured before it is drawn.
            pen += kerning(text[i - 1], text[i]);
        }
        const double advance = extent(text[i]).advance;
        appendGlyphPath(context, text[i], pen, y);
        pen += advance;
    }
    return pen - x;
}

double TypeFace::textWidth(std::u32string_view text) {
    double width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            width += kerning(text[i - 1], text[i]);
        }
        width += extent(text[i]).advance;
    }
    return width;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A stray continuation byte, an impossible lead or a sequence cut off by the end costs one
        // byte and yields one replacement character.
        if (length == 0 || i + length > text.size()) {
            result.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The shifted mask strips the length bits from the lead. For C3 A9 it is 0x1F, leaving 3;
        // the next byte adds its six bits 0x29, which makes U+00E9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        result.push_back(valid ? codePoint : U'\uFFFD');
        // After a bad sequence only the lead is skipped, so C3 41 gives a replacement character
        // and then the letter A.
        i += valid ? length : 1;
    }
    return result;
}

}  // namespace assetgen
