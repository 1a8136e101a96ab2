/*
 * Turns a font face into one page of outlined, shaded glyphs and a text description of where they
 * lie. Glyphs are first measured into whole-pixel cells, then packed, and only then is the page
 * created, because its height comes from the packing. Drawing and description both read the same
 * Layout, so the pen offsets in a cell must mean the same to both. The page is written before the
 * description.
 */
#include "BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Canvas.h"
#include "Draw.h"
#include "Output.h"
#include "TypeFace.h"

namespace assetgen {

namespace {

constexpr int kPageWidth = 512;
constexpr int kSpacing = 2;  // empty pixels between glyphs, so that filtering never bleeds

// One glyph's place on the page and its metrics in the .fnt sense.
struct GlyphCell {
    char32_t codePoint = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the cell's left edge
    int top = 0;   // from the baseline up to the cell's top edge
    int advance = 0;
};

struct Layout {
    int lineHeight = 0;
    int base = 0;
    int pageHeight = 0;
    std::vector<GlyphCell> cells;  // by code point
};

// Gives the smallest power of two not below the value: 300 becomes 512, 256 stays 256, and 0 gives
// 1.
int nextPowerOfTwo(int value) {
    int result = 1;
    while (result < value) {
        result *= 2;
    }
    return result;
}

// Edges are rounded outwards so that no drawn pixel falls outside the cell. With outline 2, x from
// 1.3 to 10.6 and y from -0.2 to 14.4, the margin is 3, left is -2, top 18, width 16 and height
// 22. A glyph without a shape, such as a space, keeps size 0 but still has its advance.
GlyphCell measure(TypeFace& face, char32_t codePoint, double outline) {
    const GlyphExtent extent = face.extent(codePoint);
    GlyphCell cell;
    cell.codePoint = codePoint;
    cell.advance = static_cast<int>(std::lround(extent.advance + outline));
    if (!extent.empty()) {
        const double margin = outline + 1;  // room for the outline and the antialiased edge
        cell.left = static_cast<int>(std::floor(extent.xMin - margin));
        cell.top = static_cast<int>(std::ceil(extent.yMax + margin));
        cell.width = static_cast<int>(std::ceil(extent.xMax + margin)) - cell.left;
        cell.height = cell.top - static_cast<int>(std::floor(extent.yMin - margin));
    }
    return cell;
}

// Shelf packing, tallest glyphs first; returns the height used.
int pack(std::vector<GlyphCell>& cells) {
    // Sorting pointers leaves `cells` itself in code point order, which the description uses. The
    // vector must not grow while they are held.
    std::vector<GlyphCell*> order;
    for (GlyphCell& cell : cells) {
        order.push_back(&cell);
    }
    // A stable sort keeps glyphs of equal height in code point order, so the same input packs the
    // same way.
    std::stable_sort(order.begin(), order.end(),
                     [](const GlyphCell* a, const GlyphCell* b) { return a->height > b->height; });
    int x = kSpacing;
    int y = kSpacing;
    int shelfHeight = 0;
    for (GlyphCell* cell : order) {
        if (cell->width == 0) {
            continue;
        }
        // A shelf must also hold the spacing at its right end: at x = 492 a cell 18 wide still
        // fits, and one of 19 starts a new shelf.
        if (x + cell->width + kSpacing > kPageWidth) {
            x = kSpacing;
            y += shelfHeight + kSpacing;
            shelfHeight = 0;
        }
        cell->x = x;
        cell->y = y;
        x += cell->width + kSpacing;
        shelfHeight = std::max(shelfHeight, cell->height);
    }
    return y + shelfHeight + kSpacing;
}

Layout layOut(TypeFace& face, const std::vector<char32_t>& characters, double outline) {
    Layout layout;
    std::vector<char32_t> sorted = characters;
    // Sorting brings duplicates together so that unique can drop them; a repeated character gets
    // one cell.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (char32_t codePoint : sorted) {
        if (face.hasGlyph(codePoint)) {
            layout.cells.push_back(measure(face, codePoint, outline));
        }
    }
    layout.base = static_cast<int>(std::ceil(face.ascender() + outline));
    // The outline is counted twice, once above the ascender and once below the descender, which is
    // a negative number here.
    layout.lineHeight =
        static_cast<int>(std::ceil(face.ascender() - face.descender() + 2 * outline));
    layout.pageHeight = nextPowerOfTwo(pack(layout.cells));
    return layout;
}

void drawPage(Canvas& page, TypeFace& face, const Layout& layout, const BitmapFontStyle& style) {
    cairo_t* context = page.context();
    const double capHeight = face.capHeight();
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the contour, so twice the width is needed to show `outline` pixels
    // outside. The inner half is covered by the fill that follows.
    cairo_set_line_width(context, style.outline * 2);
    for (const GlyphCell& cell : layout.cells) {
        if (cell.width == 0) {
            continue;
        }
        // Finds the pen position that puts the cell's edges at x and y. A cell at (24, 2) with
        // left -2 and top 18 has its pen at (26, 20).
        const double originX = cell.x - cell.left;
        const double originY = cell.y + cell.top;
        cairo_new_path(context);
        face.appendGlyphPath(context, cell.codePoint, originX, originY);
        if (style.outline > 0) {
            setColour(context, palette::ink);
            cairo_stroke_preserve(context);
        }
        fillVertical(context, originY - capHeight, originY,
                     {{0, style.fillTop}, {1, style.fillBottom}});
        cairo_new_path(context);
    }
}

std::string describe(TypeFace& face, const Layout& layout, const BitmapFontStyle& style,
                     const std::string& pageFile) {
    const std::string name = face.name();
    std::ostringstream out;
    out << "info face=\"" << name << "\" size=" << std::lround(style.pixelSize)
        << " bold=" << (name.find("Bold") != std::string::npos ? 1 : 0)
        << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kSpacing << ',' << kSpacing << " outline=" << std::lround(style.outline) << '\n';
    out << "common lineHeight=" << layout.lineHeight << " base=" << layout.base
        << " scaleW=" << kPageWidth << " scaleH=" << layout.pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << pageFile << "\"\n";
    out << "chars count=" << layout.cells.size() << '\n';
    for (const GlyphCell& cell : layout.cells) {
        // The cast makes the code point print as a number. The y offset runs down from the top of
        // the line, so base 20 and top 18 give 2.
        out << "char id=" << static_cast<uint32_t>(cell.codePoint) << " x=" << cell.x
            << " y=" << cell.y << " width=" << cell.width << " height=" << cell.height
            << " xoffset=" << cell.left << " yoffset=" << layout.base - cell.top
            << " xadvance=" << cell.advance << " page=0 chnl=15\n";
    }
    // The kerning lines are gathered apart because their count has to be written before them.
    std::ostringstream pairs;
    int pairCount = 0;
    for (const GlyphCell& first : layout.cells) {
        for (const GlyphCell& second : layout.cells) {
            // Order matters in a pair, so the loops ask for n times n pairs; amounts that round to
            // 0 are left out.
            const long amount = std::lround(face.kerning(first.codePoint, second.codePoint));
            if (amount != 0) {
                pairs << "kerning first=" << static_cast<uint32_t>(first.codePoint)
                      << " second=" << static_cast<uint32_t>(second.codePoint)
                      << " amount=" << amount << '\n';
                ++pairCount;
            }
        }
    }
    if (pairCount > 0) {
        out << "kernings count=" << pairCount << '\n' << pairs.str();
    }
    return out.str();
}

}  // namespace

void writeBitmapFont(const BitmapFontStyle& style, const std::vector<char32_t>& characters,
                     const std::filesystem::path& root) {
    TypeFace face(style.faceFile, style.pixelSize);
    const Layout layout = layOut(face, characters, style.outline);
    Canvas page(kPageWidth, layout.pageHeight);
    drawPage(page, face, layout, style);

    const std::filesystem::path pngFile = prepareOutput(root, style.path + ".png");
    if (!page.savePng(pngFile)) {
        throw std::runtime_error("cannot write " + pngFile.string());
    }
    const std::filesystem::path fntFile = prepareOutput(root, style.path + ".fnt");
    // Only the page's file name goes into the description, since both files lie in the same
    // folder. If this write fails, the page is already on disk.
    if (!writeFile(fntFile, describe(face, layout, style, pngFile.filename().string()))) {
        throw std::runtime_error("cannot write " + fntFile.string());
    }
}

}  // namespace assetgen
