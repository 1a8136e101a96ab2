// Text in a system (TrueType) font, drawn into a texture by the platform whenever the text, the
// size or the width changes. The headless driver can find it by its text through TextNode.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextNode.h"

namespace engine {

class SystemLabel : public Node, public TextNode {
public:
    // The default font file, used for "Helvetica", "Thonburi" and any name that is not a font
    // file of its own.
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // `fontName` is a family name or a .ttf file through engine::Files; `fontSize` in points.
    // With `maxWidth` > 0 the text wraps and the label is that wide. With no platform, or an
    // unreadable font, it logs once, keeps its text and shows nothing.
    static SystemLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                               float maxWidth = 0, TextAlign align = TextAlign::Left);
    SystemLabel();

    void setString(const std::string& text);
    const std::string& getString() const override { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxWidth_; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return align_; }
    // The TrueType file the label draws with.
    const std::string& getFontFile() const { return fontFile_; }
    // The file a font name maps to.
    static std::string fontFileFor(const std::string& fontName);

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

private:
    void render();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 20;
    float maxWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    RefPtr<Texture> texture_;
    bool loggedFailure_ = false;
};

}  // namespace engine
