/*
 * Builds the cover from a colour layer inside an inverted clipping node, whose stencil holds the
 * hole. Touches are passed to a handler set from outside, while the skip button goes straight to
 * TutorialManager. The hole's corners are remembered because the guide figure's place depends on
 * them, so clip() or clear() must come before setManEnable().
 */
#include "tutorial/BlockView.h"

#include <cmath>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kManZ = 1;
constexpr int kSkipMenuZ = 5;
constexpr int kSkipLabelZ = 6;
constexpr float kSkipMargin = 5;
constexpr float kRussianSkipScaleX = 0.54f;
constexpr float kRussianSkipScaleY = 0.7f;

}  // namespace

BlockView::BlockView() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    setContentSize(visible);
    setTouchMode(Mode::OneByOne);
    setTouchEnabled(true);

    stencil_ = engine::DrawNode::create();
    clipper_ = engine::ClippingNode::create(stencil_);
    // Inverted, the clipper draws its children outside the stencil; otherwise the cover would show
    // only inside the hole.
    clipper_->setInverted(true);
    cover_ = engine::LayerColor::create({0, 0, 0, kCoverAlpha}, visible.width, visible.height);
    clipper_->addChild(cover_);
    addChild(clipper_);

    skipButton_ = SoundMenuItem::create(engine::Sprite::create(Resources::TUTORIAL_SKIP_BTN),
                                        engine::Sprite::create(Resources::TUTORIAL_SKIP_BTN),
                                        [this](engine::MenuItem* sender) { skipClick(sender); });
    const engine::Size buttonSize = skipButton_->getContentSize();
    engine::Menu* menu = engine::Menu::create(skipButton_);
    menu->setPosition(buttonSize.width / 2 + kSkipMargin, buttonSize.height / 2 + kSkipMargin);
    addChild(menu, kSkipMenuZ);

    ResourceManager* resources = ResourceManager::getInstance();
    engine::Label* skipLabel = engine::Label::create(resources->getString(Resources::STRING_SKIP),
                                                     GameManager::getInstance()->getCurrentFont());
    if (resources->getCurrentLeng() == ResourceManager::RUSSIAN) {
        skipLabel->setScaleX(kRussianSkipScaleX);
        skipLabel->setScaleY(kRussianSkipScaleY);
    }
    // The label is a sibling of the menu, not its child, so it is given the same position to sit
    // over the button.
    skipLabel->setPosition(menu->getPosition());
    addChild(skipLabel, kSkipLabelZ);
}

bool BlockView::onTouchBegan(engine::Touch* touch) {
    // Without a handler the touch is not taken and goes on to what lies below.
    return touchHandler_ && touchHandler_(touch);
}

void BlockView::clip(engine::Vec2 a, engine::Vec2 b) {
    first_ = a;
    second_ = b;
    stencil_->clear();
    // The corners go round the rectangle in order; listing them crosswise would make the outline
    // cross itself.
    stencil_->drawPolygon({a, {a.x, b.y}, b, {b.x, a.y}}, {0, 0, 0, 255});
}

void BlockView::clear() {
    first_ = {};
    second_ = {};
    stencil_->clear();
}

void BlockView::setManEnable(bool enable) {
    if (!enable) {
        if (man_)
            man_->setVisible(false);
        return;
    }
    // The figure is created the first time it is needed and afterwards only shown or hidden.
    if (!man_) {
        man_ = engine::Sprite::create(Resources::TUTORIAL_MAN);
        addChild(man_, kManZ);
    }
    man_->setVisible(true);
    const engine::Size size = man_->getContentSize();
    const engine::Size visible = getContentSize();
    const engine::Vec2 normal{visible.width - size.width / 2, size.height / 2};
    // Tests the hole's second corner against the figure's usual box. On a 1024x768 screen with a
    // 200x300 figure the centre is (924, 150); a corner at (900, 200) is 24 and 50 away, within
    // 100 and 150, so the figure moves left.
    const bool cornerOnMan = std::abs(second_.x - normal.x) <= size.width / 2 &&
                             std::abs(second_.y - normal.y) <= size.height / 2;
    if (cornerOnMan) {
        man_->setPosition(size.width / 2, size.height / 2);
        man_->setFlippedX(true);
        manSide_ = kManLeft;
    } else {
        man_->setPosition(normal);
        man_->setFlippedX(false);
        manSide_ = kManRight;
    }
}

void BlockView::skipClick(void*) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    // With no tutorial running the number would be -1, which must not be recorded as completed.
    if (tutorials->isNowTutorial())
        tutorials->completeTutorial(tutorials->getNumberOfCurrentTutorial());
}
