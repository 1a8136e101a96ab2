/*
 * Lays out a string with a bitmap font and draws it as textured quads. The setters store their
 * value and rebuild through layout(), which decodes the text, splits it at newlines, wraps each
 * paragraph to the maximum width, aligns the lines and stores a box, a texture area and a page for
 * each glyph that has a picture. Drawing and getTextBounds() read only that stored list, so no
 * wrapping happens per frame. layout() also sets the node's content size, which in turn moves the
 * anchor offset.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/cache/FontCache.h"
#include "engine/render/Renderer.h"
#include "render/Utf8.h"

namespace engine {

namespace {

using Line = std::u32string;

// The pen's travel over a line: advances plus kerning.
float lineWidth(const BitmapFont& font, const Line& line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const BitmapFont::Glyph* glyph = font.glyph(line[i]))
            width += glyph->advance;
        if (i + 1 < line.size())
            width += font.kerning(line[i], line[i + 1]);
    }
    return width;
}

// Cuts a word wider than `maxWidth` into pieces that fit (at least one character each).
std::vector<Line> cutWord(const BitmapFont& font, const Line& word, float maxWidth) {
    // Starting with one empty piece keeps back() valid and gives an empty word one empty piece,
    // which wrapParagraph() relies on.
    std::vector<Line> pieces(1);
    for (char32_t c : word) {
        Line candidate = pieces.back() + c;
        // The first character of a piece is taken whatever its width, so a very narrow limit still
        // makes progress. With advances of 10, no kerning and a limit of 25, "abcde" becomes "ab",
        // "cd", "e".
        if (!pieces.back().empty() && lineWidth(font, candidate) > maxWidth) {
            pieces.push_back(Line(1, c));
        } else {
            pieces.back() = std::move(candidate);
        }
    }
    return pieces;
}

// One paragraph (no '\n') as lines no wider than `maxWidth`, breaking at spaces.
void wrapParagraph(const BitmapFont& font, const Line& paragraph, float maxWidth,
                   std::vector<Line>& lines) {
    // A limit of zero or less means no wrapping. An empty paragraph measures 0 and also leaves
    // here as an empty line, so blank lines keep their height.
    if (maxWidth <= 0 || lineWidth(font, paragraph) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    Line current;
    // Kept apart from current.empty(): after a leading space the line is started but still empty,
    // and the next word must get its space back.
    bool started = false;
    std::size_t start = 0;
    // The test is <= so that a trailing space yields a last empty word; when no space is left,
    // start becomes size + 1 and the loop ends.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(U' ', start);
        if (end == Line::npos)
            end = paragraph.size();
        const Line word = paragraph.substr(start, end - start);
        start = end + 1;
        Line candidate = started ? current + U' ' + word : word;
        if (lineWidth(font, candidate) <= maxWidth) {
            current = std::move(candidate);
            started = true;
            continue;
        }
        if (started)
            lines.push_back(current);
        // A word that fits alone comes back as one piece. A wider one fills lines of its own, and
        // its last piece stays open so that following words can join it.
        std::vector<Line> pieces = cutWord(font, word, maxWidth);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            lines.push_back(pieces[i]);
        current = pieces.back();
        started = true;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // waiting here.
    lines.push_back(current);
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::create(const std::string& text, const std::string& fontFile, float maxWidth,
                     TextAlign align) {
    Label* label = makeAutoreleased<Label>();
    // The fields are set directly and setFontFile() comes last, so the text is laid out once, with
    // everything in place.
    label->text_ = text;
    label->maxWidth_ = maxWidth;
    label->align_ = align;
    label->setFontFile(fontFile);
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    font_ = FontCache::instance().getFont(fontFile);
    layout();
}

void Label::setMaxLineWidth(float width) {
    // Zero stands for no limit, so a negative width turns wrapping off.
    maxWidth_ = std::max(0.0f, width);
    layout();
}

void Label::setAlignment(TextAlign align) {
    align_ = align;
    layout();
}

void Label::setLineHeight(float height) {
    // Zero makes getLineHeight() fall back to the font's own height.
    lineHeight_ = std::max(0.0f, height);
    layout();
}

float Label::getLineHeight() const {
    if (lineHeight_ > 0)
        return lineHeight_;
    return font_ ? font_->lineHeight() : 0;
}

void Label::layout() {
    // Cleared before the font check, so a label without a font draws nothing and has no size.
    glyphs_.clear();
    lineCount_ = 0;
    if (!font_) {
        setContentSize({});
        return;
    }
    const BitmapFont& font = *font_;
    std::vector<Line> lines;
    const Line all = decodeUtf8(text_);
    std::size_t start = 0;
    // An empty text still gives one empty line, and "a\n" gives two, because start may equal the
    // size once.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == Line::npos)
            end = all.size();
        Line paragraph = all.substr(start, end - start);
        std::erase(paragraph, U'\r');
        wrapParagraph(font, paragraph, maxWidth_, lines);
        start = end + 1;
    }

    std::vector<float> widths;
    float widest = 0;
    for (const Line& line : lines) {
        widths.push_back(lineWidth(font, line));
        widest = std::max(widest, widths.back());
    }
    // Without a limit the widest line sets the box, so alignment only shifts the shorter lines. In
    // a box of 100, a line of 60 starts at 20 when centred and at 40 when aligned right.
    const float boxWidth = maxWidth_ > 0 ? maxWidth_ : widest;
    const float step = getLineHeight();
    const float boxHeight = step * static_cast<float>(lines.size());
    lineCount_ = static_cast<int>(lines.size());

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        float pen = 0;
        if (align_ == TextAlign::Center)
            pen = (boxWidth - widths[row]) / 2;
        if (align_ == TextAlign::Right)
            pen = boxWidth - widths[row];
        // y grows upwards, so the first row has the highest top: three rows with a step of 20
        // start at 60, 40 and 20.
        const float top = boxHeight - step * static_cast<float>(row);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const BitmapFont::Glyph* glyph = font.glyph(line[i]);
            if (!glyph)
                continue;
            const Texture* page = font.page(glyph->page);
            // A glyph without a picture, such as a space may be, stores no quad but still moves
            // the pen below.
            if (page && glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
                const float pageWidth = static_cast<float>(page->pixelWidth());
                const float pageHeight = static_cast<float>(page->pixelHeight());
                const Rect box{pen + glyph->offset.x,
                               top - glyph->offset.y - glyph->rect.size.height,
                               glyph->rect.size.width, glyph->rect.size.height};
                // Pixel positions become fractions of the page: 32 pixels on a page 256 wide is
                // 0.125.
                const Rect uv{glyph->rect.minX() / pageWidth, glyph->rect.minY() / pageHeight,
                              glyph->rect.size.width / pageWidth,
                              glyph->rect.size.height / pageHeight};
                glyphs_.push_back({box, uv, page});
            }
            pen += glyph->advance;
            if (i + 1 < line.size())
                pen += font.kerning(line[i], line[i + 1]);
        }
    }
    setContentSize({boxWidth, boxHeight});
}

Rect Label::getTextBounds() const {
    if (glyphs_.empty())
        return {};
    // Starts from a real box, since growing an empty rectangle would pull the origin into the
    // result.
    Rect bounds = glyphs_.front().box;
    for (const PlacedGlyph& glyph : glyphs_) {
        const float minX = std::min(bounds.minX(), glyph.box.minX());
        const float minY = std::min(bounds.minY(), glyph.box.minY());
        const float maxX = std::max(bounds.maxX(), glyph.box.maxX());
        const float maxY = std::max(bounds.maxY(), glyph.box.maxY());
        bounds = {minX, minY, maxX - minX, maxY - minY};
    }
    return bounds;
}

void Label::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    if (glyphs_.empty() || opacity == 0)
        return;
    const Color4B color = displayedColor(opacity);
    for (const PlacedGlyph& glyph : glyphs_) {
        const Rect& b = glyph.box;
        const Vec2 corners[4] = {
            world.apply({b.minX(), b.minY()}), world.apply({b.maxX(), b.minY()}),
            world.apply({b.minX(), b.maxY()}), world.apply({b.maxX(), b.maxY()})};
        renderer.drawQuad(glyph.page, corners, glyph.uv, color);
    }
}

}  // namespace engine
