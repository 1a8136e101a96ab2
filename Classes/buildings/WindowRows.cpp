/*
 * Lays out the contents of a window from top to bottom. Each function of the header adds its nodes
 * as children of the given window and returns the point to hand to the next call, so callers chain
 * the calls. Inside a row, each part starts at the measured right edge of the part before it, so a
 * longer translated caption pushes the icon and the value along. No state is kept between calls.
 */
#include "buildings/WindowRows.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "ui/WindowView.h"

namespace WindowRows {

namespace {

constexpr int kRowZ = 3;
constexpr float kSpace = 8;

engine::Label* leftLabel(engine::Node* window, const std::string& text, engine::Vec2 leftCentre) {
    engine::Label* label =
        engine::Label::create(text, GameManager::getInstance()->getCurrentFont());
    label->setScale(GameManager::FONT_SCALE_SMALL);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(leftCentre);
    window->addChild(label, kRowZ);
    return label;
}

// The result serves as an x position in the window, so the node must already be scaled, anchored
// and placed when it is measured.
float rightOf(const engine::Node* node) {
    return node->getBoundingBox().maxX();
}

engine::Label* caption(engine::Node* window, engine::Vec2 leftCentre, const char* captionKey) {
    return leftLabel(window, ResourceManager::getInstance()->getString(captionKey), leftCentre);
}

}  // namespace

engine::Vec2 addRow(engine::Node* window, engine::Vec2 leftCentre, const char* captionKey,
                    const std::string& iconKey, const std::string& value) {
    float x = rightOf(caption(window, leftCentre, captionKey)) + kSpace;
    // With an empty key x stays just past the caption, and the value takes the icon's place.
    if (!iconKey.empty()) {
        engine::Sprite* icon =
            engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(iconKey));
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(x, leftCentre.y);
        window->addChild(icon, kRowZ);
        x = rightOf(icon) + kSpace / 2;
    }
    leftLabel(window, value, {x, leftCentre.y});
    return {leftCentre.x, leftCentre.y - kRowStep};
}

engine::Vec2 addPictureRow(engine::Node* window, engine::Vec2 leftCentre, const char* captionKey,
                           const std::string& path) {
    // The centre drops by (56 - 34) / 2 = 11 so that the picture's top is level with a plain row's
    // top. From y = 200 the centre is 189, the picture's space runs from 217 to 161, and the next
    // row is centred at 144 with its top at 161.
    const float centreY = leftCentre.y - (kPictureHeight - kRowStep) / 2;
    const float x = rightOf(caption(window, {leftCentre.x, centreY}, captionKey)) + kSpace;
    engine::Sprite* picture = engine::Sprite::create(path);
    const float height = picture->getContentSize().height;
    // This only shrinks: a height of 112 gets scale 0.5, a height of 40 stays at 1. A height of 0
    // is left out because it would divide by zero.
    if (height > 0)
        picture->setScale(std::min(1.0f, kPictureHeight / height));
    picture->setAnchorPoint({0, 0.5f});
    picture->setPosition(x, centreY);
    window->addChild(picture, kRowZ);
    return {leftCentre.x, centreY - kPictureHeight / 2 - kRowStep / 2};
}

engine::Vec2 addParagraph(engine::Node* window, engine::Vec2 topLeft, const std::string& text,
                          float width) {
    // The label wraps before it is scaled, so the width is divided by the scale: at 0.5, a width
    // of 200 wraps at 400 and shows 200 wide.
    engine::Label* label = engine::Label::create(text, GameManager::getInstance()->getCurrentFont(),
                                                 width / GameManager::FONT_SCALE_NOTE);
    label->setScale(GameManager::FONT_SCALE_NOTE);
    label->setAnchorPoint({0, 1});
    label->setPosition(topLeft);
    window->addChild(label, kRowZ);
    // Measured after scaling, since the height depends on how many lines the text wrapped into.
    return {topLeft.x, topLeft.y - label->getBoundingBox().size.height - kSpace};
}

}  // namespace WindowRows
