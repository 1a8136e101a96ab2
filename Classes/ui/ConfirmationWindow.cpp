/*
 * Puts one question with a yes and a no button on a layer and reports the answer through
 * callbacks. The static pointer instant names the window that create() hands out again, until
 * remove() or the destructor clears it. Yes goes through confirm(), which runs the confirm
 * callbacks first; no and a finished bar skip them. Each of these ways out ends in remove(), where
 * removed_ lets the closing steps run only once.
 */
#include "ui/ConfirmationWindow.h"

#include <algorithm>
#include <cmath>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/ProgressBar.h"

ConfirmationWindow* ConfirmationWindow::instant = nullptr;

namespace {

constexpr int kContentZ = 3;
// The question's distance from the window's sides.
constexpr float kQuestionMargin = 30;
// The least a long question shrinks to: its numbers still read.
constexpr float kLeastQuestionScale = 0.42f;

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

// While a window is up, `layer` is ignored: that window stays where it was made, and its question,
// callbacks and bar remain until the caller replaces them.
ConfirmationWindow* ConfirmationWindow::create(engine::Layer* layer) {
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
    question_->setAlignment(engine::TextAlign::Center);
    yesMenu_ = engine::Menu::create(yesButton_);
    yesMenu_->setPosition(size.width / 2,
                          kYesButtonMargin + yesButton_->getContentSize().height / 2);
    yesLabel_->setPosition(yesMenu_->getPosition());
    addChild(yesMenu_, kContentZ);
    addChild(yesLabel_, kContentZ);
    addChild(question_, kContentZ);
    // Reads the yes menu's position and the title background's height, so it comes after both have
    // been set up.
    placeQuestion();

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

void ConfirmationWindow::setQuestion(const std::string& text) {
    question_->setString(text);
    placeQuestion();
}

void ConfirmationWindow::placeQuestion() {
    const engine::Size size = getContentSize();
    const float bottom = yesMenu_->getPositionY() + yesButton_->getContentSize().height / 2;
    const float top = getTitleBackground() != nullptr
                          ? size.height - getTitleBackground()->getContentSize().height / 2
                          : size.height;
    // A long question shrinks, down to a size that still reads, to stay in its room; it wraps
    // to the room's width at whatever size it takes.
    const float width = size.width - 2 * kQuestionMargin;
    question_->setScale(GameManager::FONT_SCALE_SMALL);
    // The line width counts in the label's unscaled points, so the room is divided by the scale: a
    // window 400 wide leaves 340, which at a scale of 0.5 allows lines of 680.
    question_->setMaxLineWidth(width / GameManager::FONT_SCALE_SMALL);
    const float height = question_->getContentSize().height * GameManager::FONT_SCALE_SMALL;
    if (height > top - bottom) {
        // Shrinks in proportion to the excess: text 200 high in a room of 100 gets half the small
        // font scale, unless that falls below the least scale. The line width is then set again,
        // because smaller text fits more on a line.
        const float scale =
            std::max(kLeastQuestionScale, GameManager::FONT_SCALE_SMALL * (top - bottom) / height);
        question_->setScale(scale);
        question_->setMaxLineWidth(width / scale);
    }
    question_->setPosition(size.width / 2, (bottom + top) / 2);
}

void ConfirmationWindow::keepClearOf(engine::Rect box) {
    const engine::Rect yes = yesButton_->getWorldBoundingBox();
    const engine::Rect no = getCloseButton()->getWorldBoundingBox();
    // Tests where both buttons would lie after a vertical move of `dy`, without moving anything.
    auto clear = [&](float dy) {
        auto moved = [dy](engine::Rect r) {
            r.origin.y += dy;
            return r;
        };
        return !moved(yes).intersects(box) && !moved(no).intersects(box);
    };
    if (clear(0))
        return;
    // The window's whole height on screen, title plate and close button included.
    const engine::Rect window = getWorldBoundingBox();
    const float top = std::max({window.maxY(), no.maxY(),
                                getTitleBackground() != nullptr
                                    ? getTitleBackground()->getWorldBoundingBox().maxY()
                                    : window.maxY()});
    const engine::Director& director = engine::Director::instance();
    const float screenBottom = director.getVisibleOrigin().y;
    const float screenTop = screenBottom + director.getVisibleSize().height;
    // Below the box or above it, the nearer first.
    float nearer = box.minY() - kClearance - yes.maxY();
    float farther = box.maxY() + kClearance - yes.minY();
    if (std::abs(farther) < std::abs(nearer))
        std::swap(nearer, farther);
    // The no button played no part in the distances, so clear() checks it here for each move,
    // along with the screen's lower and upper edges.
    for (const float dy : {nearer, farther}) {
        if (clear(dy) && window.minY() + dy >= screenBottom && top + dy <= screenTop) {
            setPosition(getPosition() + engine::Vec2(0, dy));
            return;
        }
    }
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
    // A callback may remove the window and so drop its last owner; this reference keeps the
    // members valid until the function returns.
    engine::RefPtr<ConfirmationWindow> keep(this);
    // Called through a copy, because a callback that closes the window makes remove() empty the
    // member while the function is still running.
    if (const auto onConfirm = onConfirm_)
        onConfirm();
    // If the first callback has removed the window, this member is already empty and the bar
    // callback is skipped. Without a bar attached, the callback receives null.
    if (const auto onConfirmBar = onConfirmBar_)
        onConfirmBar(bar_.get());
    remove();
}

void ConfirmationWindow::close() {
    remove();
}

// A bar that ends by itself closes the question: the close callback runs, the confirm callbacks do
// not.
void ConfirmationWindow::update(float) {
    if (bar_ && bar_->isEnd())
        remove();
}

void ConfirmationWindow::remove() {
    if (removed_)
        return;
    // Set before the other steps, so that a call arriving while they run, or from the close
    // callback, returns at once.
    removed_ = true;
    engine::RefPtr<ConfirmationWindow> keep(this);
    // Taken out of the member now but run last: by then instant is null, so a create() inside the
    // callback makes a new window instead of returning this one.
    const std::function<void()> onClose = std::move(onClose_);
    onConfirm_ = nullptr;
    onConfirmBar_ = nullptr;
    unscheduleUpdate();
    if (instant == this)
        instant = nullptr;
    bar_ = nullptr;
    WindowView::remove();
    if (onClose)
        onClose();
}
