/*
 * Builds a window out of child nodes that are set one at a time, then keeps them in place. The
 * setters of the background, plate, title and close button end in layOut(), which works out the
 * positions afresh from the window's content size, so pieces may be set in any order and replaced
 * later. The background alone decides that size and also centres the window. Closing runs from the
 * button or the back key through close(), to the listener if there is one, otherwise to remove().
 */
#include "ui/WindowView.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/IOnClickListener.h"
#include "ui/LabelFit.h"
#include "ui/TutorialLock.h"

namespace {

constexpr int kBackgroundZ = 2;
constexpr int kTopZ = 4;
// The share of the title plate's width a title may take.
constexpr float kTitleRoom = 0.72f;

engine::Sprite* spriteOfKey(const std::string& key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

// The size stays zero until a background is set, so pieces placed before then gather at the
// window's origin.
WindowView::WindowView(engine::Layer* parent) : parent_(parent) {
    setContentSize({});
    xtTouchMode(Mode::OneByOne);
    setBeganTouchCatching(true);
    xtTouchEnabled(true);
    parent_->addChild(this, kZOrder);
}

void WindowView::setBackgroundImage(const std::string& key) {
    setBackground(spriteOfKey(key));
}

void WindowView::setBackgroundImageAbsolutePath(const std::string& path) {
    setBackground(engine::Sprite::create(path));
}

void WindowView::setTitleBackgroundImage(const std::string& key) {
    setTitleBackground(spriteOfKey(key));
}

void WindowView::setTitleBackgroundImageAbsolutePath(const std::string& path) {
    setTitleBackground(engine::Sprite::create(path));
}

void WindowView::setCloseImage(const std::string& key) {
    // The button has one picture, but each state gets a sprite node of its own.
    setCloseButton(spriteOfKey(key), spriteOfKey(key));
}

void WindowView::setCloseImageAbsolutePath(const std::string& path) {
    setCloseButton(engine::Sprite::create(path), engine::Sprite::create(path));
}

// The background must not be null, as its size is read at once.
void WindowView::setBackground(engine::Sprite* background) {
    if (background_)
        removeChild(background_);
    background_ = background;
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_, kBackgroundZ);

    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // On a visible area 960 by 640 with its origin at 0, a 600 by 400 background puts the window
    // at (180, 120). This overwrites any shift made by keepBelowStatusBar(), so call that after
    // the last background.
    setPosition(origin.x + (visible.width - size.width) / 2,
                origin.y + (visible.height - size.height) / 2);
    layOut();
}

void WindowView::setTitleBackground(engine::Sprite* plate) {
    if (titleBackground_)
        removeChild(titleBackground_);
    titleBackground_ = plate;
    addChild(titleBackground_, kTopZ);
    layOut();
}

void WindowView::setTitle(const std::string& text) {
    if (title_) {
        title_->setString(text);
        // The new text may need another scale to fit the plate.
        layOut();
        return;
    }
    title_ = engine::Label::create(text, GameManager::getInstance()->getCurrentFont());
    addChild(title_, kTopZ);
    layOut();
}

void WindowView::setCloseButton(engine::Sprite* normal, engine::Sprite* selected) {
    // Removing the menu takes the old button with it.
    if (closeMenu_)
        removeChild(closeMenu_);
    closeButton_ = SoundMenuItem::create(normal, selected,
                                         [this](engine::MenuItem* sender) { close(sender); });
    closeMenu_ = engine::Menu::create(closeButton_);
    addChild(closeMenu_, kTopZ);
    layOut();
}

void WindowView::keepBelowStatusBar() {
    // The close button comes into the window's corner, clear of the buttons down the screen's
    // right edge.
    closeInside_ = true;
    layOut();
    float top = getWorldBoundingBox().maxY();
    if (titleBackground_ != nullptr)
        top = std::max(top, titleBackground_->getWorldBoundingBox().maxY());
    if (closeButton_ != nullptr)
        top = std::max(top, closeButton_->getWorldBoundingBox().maxY());
    const engine::Director& director = engine::Director::instance();
    // With a visible height of 640 from 0, the limit is 576; a top at 600 moves the window down by
    // 24.
    const float limit =
        director.getVisibleOrigin().y + director.getVisibleSize().height - kStatusBarRoom;
    if (top > limit)
        setPosition(getPosition() - engine::Vec2(0, top - limit));
}

// In a 600 wide window a 60 wide button has its centre at x 570 when inside, otherwise at 600.
engine::Vec2 WindowView::closeMenuPosition() const {
    const engine::Size size = getContentSize();
    const float right = closeInside_ && closeButton_
                            ? size.width - closeButton_->getContentSize().width / 2
                            : size.width;
    if (titleBackground_)
        return {right, titleBackground_->getPositionY()};
    return {right, size.height};
}

void WindowView::layOut() {
    const engine::Size size = getContentSize();
    // The plate goes first, because the title and the close menu take their positions from it.
    if (titleBackground_)
        titleBackground_->setPosition(size.width / 2, size.height);
    if (title_ && titleBackground_) {
        // A long title shrinks to stay on the plate's band, clear of its ends.
        fitLabelScale(*title_, GameManager::FONT_SCALE_MIDDLE,
                      titleBackground_->getContentSize().width * kTitleRoom);
        title_->setPosition(titleBackground_->getPosition());
    } else if (title_) {
        title_->setScale(GameManager::FONT_SCALE_MIDDLE);
        title_->setPosition(size.width / 2, size.height);
    }
    if (closeMenu_)
        closeMenu_->setPosition(closeMenuPosition());
}

// The sender is null when the back key asks. With a listener set, the window stays up unless the
// listener removes it.
void WindowView::close(void* sender) {
    if (TutorialLock::isOn())
        return;
    if (closeListener_)
        closeListener_->onCLick(sender);
    else if (closeButton_)
        remove();
}

bool WindowView::onBackKey() {
    if (!closeListener_ && !closeButton_)
        return false;
    // Holds the window through close(), where a listener may remove it. The key counts as handled
    // even when a tutorial blocks the closing.
    engine::RefPtr<WindowView> keep(this);
    close(nullptr);
    return true;
}

void WindowView::remove() {
    // Leaving the layer may drop the last reference, so this one lasts until the function ends.
    engine::RefPtr<WindowView> keep(this);
    removeAllChildren();
    // The members don't own the children, so they are cleared to leave no dangling pointers.
    background_ = nullptr;
    titleBackground_ = nullptr;
    closeButton_ = nullptr;
    title_ = nullptr;
    closeMenu_ = nullptr;
    removeFromParent();
}
