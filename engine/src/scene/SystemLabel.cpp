/*
 * Shows text as one texture that the platform renders. A setter that changes a value calls render,
 * which hands the full style and text to the platform and takes the image's pixel size as the
 * content size. draw then paints that texture over the whole box. Without a platform or an image
 * the label is empty and has zero size.
 */
#include "engine/scene/SystemLabel.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
bool isFontFileName(const std::string& name) {
    const auto endsWith = [&name](std::string_view suffix) {
        // The name must be longer than the suffix, so a bare ".ttf" does not count. Case matters
        // too: "A.TTF" is not taken for a font file.
        return name.size() > suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

TextStyle::Align styleAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TextStyle::Align::Center;
        case TextAlign::Right:
            return TextStyle::Align::Right;
        case TextAlign::Left:
            break;
    }
    return TextStyle::Align::Left;
}
}  // namespace

SystemLabel::SystemLabel() {
    setAnchorPoint({0.5f, 0.5f});
}

SystemLabel* SystemLabel::create(const std::string& text, const std::string& fontName,
                                 float fontSize, float maxWidth, TextAlign align) {
    SystemLabel* label = makeAutoreleased<SystemLabel>();
    label->text_ = text;
    label->fontFile_ = fontFileFor(fontName);
    // A size of zero or less keeps the member's initial value. The fields are set directly so that
    // the text is rendered once, not once per setter.
    label->fontSize_ = fontSize > 0 ? fontSize : label->fontSize_;
    label->maxWidth_ = std::max(0.0f, maxWidth);
    label->align_ = align;
    label->render();
    return label;
}

std::string SystemLabel::fontFileFor(const std::string& fontName) {
    // A name without a font suffix, or a font file that cannot be found, falls through to the
    // default font.
    if (isFontFileName(fontName)) {
        std::string path = Files::instance().fullPath(fontName);
        if (!path.empty())
            return path;
    }
    return kDefaultFontFile;
}

void SystemLabel::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    render();
}

void SystemLabel::setFontSize(float size) {
    if (size <= 0 || size == fontSize_)
        return;
    fontSize_ = size;
    render();
}

void SystemLabel::setMaxLineWidth(float width) {
    // Clamping before the comparison means that -5 on a label whose width is already 0 causes no
    // new render.
    width = std::max(0.0f, width);
    if (width == maxWidth_)
        return;
    maxWidth_ = width;
    render();
}

void SystemLabel::setAlignment(TextAlign align) {
    if (align == align_)
        return;
    align_ = align;
    render();
}

void SystemLabel::render() {
    // The old texture goes first, so a failed render cannot leave the previous text on screen.
    texture_ = nullptr;
    Platform* platform = Director::instance().getPlatform();
    std::unique_ptr<Image> image;
    if (platform) {
        TextStyle style;
        style.fontFile = fontFile_;
        style.size = fontSize_;
        style.maxWidth = maxWidth_;
        style.align = styleAlign(align_);
        image = platform->renderText(style, text_);
    }
    if (!image) {
        // Logged once per label, since a label whose text changes often would otherwise repeat the
        // message at each change.
        if (!loggedFailure_) {
            log("Cannot draw system text with %s%s", fontFile_.c_str(),
                platform ? "" : ": no platform");
            loggedFailure_ = true;
        }
        setContentSize({});
        return;
    }
    // The size must be read before the image is moved into the texture.
    const Size size{static_cast<float>(image->width), static_cast<float>(image->height)};
    if (!image->empty())
        texture_ = makeRef<Texture>(std::move(*image), "<system text>");
    setContentSize(size);
}

void SystemLabel::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    if (!texture_ || opacity == 0)
        return;
    const Size size = getContentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                             world.apply({0, size.height}), world.apply({size.width, size.height})};
    renderer.drawQuad(texture_.get(), corners, Rect{0, 0, 1, 1}, displayedColor(opacity));
}

}  // namespace engine
