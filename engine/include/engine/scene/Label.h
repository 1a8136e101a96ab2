// Text in a bitmap font (.fnt): UTF-8 text, line breaks, wrapping to a width and alignment.
// The headless driver can find it by its text through TextNode.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace engine {

class Label : public Node, public TextNode {
public:
    // `fontFile` is a .fnt path through engine::Files. With `maxWidth` > 0 lines wrap at spaces
    // (a word wider than that is cut) and the label is that wide. A missing font logs one line;
    // the label then keeps its text but shows nothing.
    static Label* create(const std::string& text, const std::string& fontFile, float maxWidth = 0,
                         TextAlign align = TextAlign::Left);
    Label();

    void setString(const std::string& text);
    const std::string& getString() const override { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    // 0 = one line per '\n' only.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxWidth_; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return align_; }
    // Distance between baselines in points; 0 (the default) uses the font's.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Lines after wrapping (0 with no font).
    int getLineCount() const { return lineCount_; }
    // The box the drawn glyphs cover, in the label's points: narrower than the content size when
    // the lines are shorter than the wrapping width. Empty with no text or no font.
    Rect getTextBounds() const;
    bool hasFont() const { return font_ != nullptr; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

private:
    // One glyph placed in the label's points.
    struct PlacedGlyph {
        Rect box;  // in the label's points, y up
        Rect uv;   // texture coordinates of the top-left corner and the size
        const Texture* page;
    };
    void layout();

    std::string text_;
    std::string fontFile_;
    RefPtr<BitmapFont> font_;
    float maxWidth_ = 0;
    float lineHeight_ = 0;
    TextAlign align_ = TextAlign::Left;
    int lineCount_ = 0;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
