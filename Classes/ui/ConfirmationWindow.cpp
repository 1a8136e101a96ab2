/*
 * Builds the yes/no window and takes it through a single closing, with the static instant pointing
 * at it from create() until then. Yes goes through confirm(), which runs its callbacks and then
 * remove(); the close button and an ended bar lead to remove() without them. Whichever path comes
 * first sets removed_, and later ones return at once. A new window has no callbacks, so callers
 * set them after create().
 */
#include "ui/ConfirmationWindow.h"

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "app/SoundMenuItem.h"
#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "ui/ProgressBar.h"

ConfirmationWindow* ConfirmationWindow::instant = nullptr;

namespace {

constexpr int kContentZ = 3;

engine::Label* smallLabel(const char* stringKey) {
    engine::Label* label =
        engine::Label::create(ResourceManager::getInstance()->getString(stringKey),
                              GameManager::getInstance()->getCurrentFont());
    label->setScale(GameManager::FONT_SCALE_SMALL);
    return label;
}

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

ConfirmationWindow* ConfirmationWindow::create(engine::Layer* layer) {
    // While a question is up, `layer` is ignored and the window stays where it was first put.
    if (!instant)
        instant = engine::makeAutoreleased<ConfirmationWindow>(layer);
    return instant;
}

ConfirmationWindow* ConfirmationWindow::create(engine::Layer* layer, ProgressBar* bar) {
    ConfirmationWindow* window = create(layer);
    window->bar_ = bar;
    return window;
}

ConfirmationWindow::ConfirmationWindow(engine::Layer* layer) : WindowView(layer) {
    setTitleBackgroundImage(Resources::CONFIRMATION_WINDOW_TITLE);
    setCloseImage(Resources::CONFIRMATION_WINDOW_NO_BTN);
    setBackgroundImage(Resources::CONFIRMATION_WINDOW_BACKGROUND);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_CONFIRM_WAIT));

    yesButton_ = SoundMenuItem::create(spriteOfKey(Resources::CONFIRMATION_WINDOW_YES_BTN),
                                       spriteOfKey(Resources::CONFIRMATION_WINDOW_YES_BTN),
                                       [this](engine::MenuItem* sender) { confirm(sender); });
    yesLabel_ = smallLabel(Resources::STRING_CONFIRM_YES);
    question_ = smallLabel(Resources::STRING_CONFIRM_ARE_YOU_SHURE);

    const engine::Size size = getContentSize();
    // The content size does not include the scale, so it is applied by hand: a label 40 high at
    // scale 0.5 is raised by 10.
    question_->setPosition(size.width / 2, size.height / 2 + question_->getContentSize().height *
                                                                 question_->getScaleY() / 2);
    yesMenu_ = engine::Menu::create(yesButton_);
    yesMenu_->setPosition(size.width / 2,
                          kYesButtonMargin + yesButton_->getContentSize().height / 2);
    yesLabel_->setPosition(yesMenu_->getPosition());
    addChild(yesMenu_, kContentZ);
    addChild(yesLabel_, kContentZ);
    addChild(question_, kContentZ);

    setZOrder(kZOrder);
    setCloseClickListener(&closeListener_);
    if (engine::Menu* closeMenu = getCloseMenu()) {
        closeMenu->setPosition(closeMenu->getPosition() -
                               engine::Vec2(getCloseButton()->getContentSize().width / 2, 0));
    }
    scheduleUpdate();
}

ConfirmationWindow::~ConfirmationWindow() {
    // A window that went with its scene, never removed, is no longer on screen.
    if (instant == this)
        instant = nullptr;
}

void ConfirmationWindow::setOnConfirmClickListener(std::function<void()> callback) {
    onConfirm_ = std::move(callback);
}

void ConfirmationWindow::setOnCloseClickListener(std::function<void()> callback) {
    onClose_ = std::move(callback);
}

void ConfirmationWindow::setOnConfirmClickListenerBar(std::function<void(ProgressBar*)> callback) {
    onConfirmBar_ = std::move(callback);
}

void ConfirmationWindow::confirm(void*) {
    if (removed_)
        return;
    // A callback may close this window and drop the last other reference to it; this one keeps the
    // members valid until the end of the method.
    engine::RefPtr<ConfirmationWindow> keep(this);
    // Called through a copy, because closing the window or setting a new callback from inside
    // would replace the function while it runs. If this callback closes the window, onConfirmBar_
    // is already empty below and the bar callback is skipped.
    if (const auto onConfirm = onConfirm_)
        onConfirm();
    if (const auto onConfirmBar = onConfirmBar_)
        onConfirmBar(bar_.get());
    remove();
}

void ConfirmationWindow::close() {
    remove();
}

void ConfirmationWindow::update(float) {
    if (bar_ && bar_->isEnd())
        remove();
}

void ConfirmationWindow::remove() {
    if (removed_)
        return;
    // Set before anything else, so that a nested call from the steps below returns at once.
    removed_ = true;
    engine::RefPtr<ConfirmationWindow> keep(this);
    // Moved to a local so that it can run last, when the members are already cleared.
    const std::function<void()> onClose = std::move(onClose_);
    onConfirm_ = nullptr;
    onConfirmBar_ = nullptr;
    unscheduleUpdate();
    // Cleared before the close callback runs; otherwise create() called from there would return
    // this closed window.
    if (instant == this)
        instant = nullptr;
    bar_ = nullptr;
    WindowView::remove();
    if (onClose)
        onClose();
}
