/*
 * Shows the battlefield as a layer that can be dragged and zoomed, under controls that stay in
 * place. The field and the controls are both children of the hud node, so moving or scaling the
 * field leaves the bars and buttons alone. Touches, the wheel and the back key arrive as events
 * and either change the view or go to a listener, which does the actual pausing and fighting.
 * Panning and zooming share one rule, that the field must cover the whole screen: a change is
 * tried, tested with coversScreen() and undone if it fails. pauseMenu_ doubles as the record of
 * whether the pause menu is open.
 */
#include "battle/LevelView.h"

#include "battle/BattleButtons.h"
#include "battle/ILevelArmyMenuListener.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/BackKey.h"

namespace {

constexpr int kHudZ = 20;
// Above kHudZ, so the pause menu and its labels at 31 are drawn over the bars and buttons.
constexpr int kPauseZ = 30;
constexpr float kItemGap = 5;

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

engine::Size screenSize() {
    return engine::Director::instance().getVisibleSize();
}

}  // namespace

LevelView* LevelView::create(engine::Node* hud, engine::Texture* background, engine::Size mapSize) {
    auto* view = engine::makeAutoreleased<LevelView>();
    view->hud_ = hud;
    // The background's own size wins over the map's; mapSize counts when there is no picture.
    engine::Size size = mapSize;
    if (background) {
        engine::Sprite* picture = engine::Sprite::fromTexture(background);
        size = picture->getContentSize();
        picture->setPosition(size.width / 2, size.height / 2);
        view->addChild(picture, -1);
    }
    view->setContentSize(size);
    const engine::Size screen = screenSize();
    // Centres the field. A field 1200 wide on a screen 800 wide is placed at x = 400 - 600 = -200,
    // overlapping both edges equally.
    view->setPosition(screen.width / 2 - size.width / 2, screen.height / 2 - size.height / 2);
    view->xtTouchEnabled(true);
    view->setKeyboardEnabled(true);
    hud->addChild(view);
    // Needs hud_, set above, because the controls are added there and not to this layer.
    view->buildHud();
    return view;
}

void LevelView::buildHud() {
    const engine::Size screen = screenSize();
    engine::Sprite* versus = spriteOfKey(Resources::BATTLE_VS);
    const engine::Size vs = versus->getContentSize();
    versus->setPosition(screen.width / 2, screen.height - vs.height / 2);
    hud_->addChild(versus, kHudZ);

    userBar_ =
        LevelArmyProgressView::create(hud_, Resources::BATTLE_BAR_USER_BACKGROUND,
                                      Resources::BATTLE_BAR_USER, LevelArmyProgressView::LOST);
    enemyBar_ = LevelArmyProgressView::create(hud_, Resources::BATTLE_BAR_ENEMY_BACKGROUND,
                                              Resources::BATTLE_BAR_ENEMY,
                                              LevelArmyProgressView::REMAINING);
    const float barY = versus->getPositionY() - vs.height / 3;
    // The bars mirror each other around the middle. The player's is shifted left by its own width
    // as well, since its position marks its left edge, so both keep a gap of vs.width / 1.8 from
    // the centre.
    userBar_->setPosition(screen.width / 2 - userBar_->getContentSize().width - vs.width / 1.8f,
                          barY);
    enemyBar_->setPosition(screen.width / 2 + vs.width / 1.8f, barY);

    energy_ = EnergyView::create(hud_);
    energy_->setPosition(screen.width - 5 - energy_->getContentSize().width,
                         versus->getPositionY() - energy_->getContentSize().height / 2);

    auto* pause = SoundMenuItem::create(engine::Sprite::create("pause_btn.png"),
                                        engine::Sprite::create("pause_btn.png"),
                                        [this](engine::MenuItem*) { pauseClick(); });
    speedButton_ =
        SoundMenuItem::create(spriteOfKey(Resources::BATTLE_SPEED_X1),
                              spriteOfKey(Resources::BATTLE_SPEED_X1), [this](engine::MenuItem*) {
                                  if (speedListener_) {
                                      speedListener_();
                                  }
                              });
    // Offsets within the menu: the speed button hangs below the pause button by that button's
    // height plus the gap.
    speedButton_->setPosition(0, -(pause->getContentSize().height + kItemGap));
    engine::Menu* menu = engine::Menu::create(pause, speedButton_);
    menu->setPosition(userBar_->getPositionX() / 2, versus->getPositionY());
    hud_->addChild(menu, kHudZ);
}

// Edges that exactly meet the screen's count as covering. The test uses the box after scale and
// position, so it must follow the change being tried.
bool LevelView::coversScreen() const {
    const engine::Rect box = getBoundingBox();
    const engine::Size screen = screenSize();
    return box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= screen.width &&
           box.maxY() >= screen.height;
}

// Finds the smallest allowed scale by shrinking the centred field one step at a time until it no
// longer covers the screen, then going back one step. If kZoomOut were 0.9, a field 1000 wide on a
// screen 800 wide would pass at 900 and 810, fail at 729 and end with minScale_ at 0.81. The field
// is also left at that scale, and the loop depends on kZoomOut being below 1 to end.
void LevelView::calculateZoom() {
    for (;;) {
        const float current = getScale();
        const engine::Vec2 place = getPosition();
        setScale(current * kZoomOut);
        const engine::Size screen = screenSize();
        const engine::Rect box = getBoundingBox();
        // Scaling can move the box's middle, so the field is centred again before the test;
        // otherwise an off-centre field would fail too early.
        setPosition(getPosition() +
                    engine::Vec2{screen.width / 2 - box.midX(), screen.height / 2 - box.midY()});
        if (!coversScreen()) {
            // Scale and position go back together, to the last pair that passed. If the first step
            // already fails, the starting scale becomes the minimum.
            setScale(current);
            setPosition(place);
            break;
        }
    }
    minScale_ = getScale();
}

// The axes are tried one after the other, so a diagonal drag against the left edge still slides
// the field up or down. A step that would uncover the screen is dropped whole, not shortened to
// reach the edge.
void LevelView::panBy(engine::Vec2 offset) {
    const engine::Vec2 place = getPosition();
    setPosition(place.x + offset.x, place.y);
    if (!coversScreen()) {
        setPosition(place);
    }
    // Read again so that undoing the vertical step keeps the horizontal one.
    const engine::Vec2 across = getPosition();
    setPosition(across.x, across.y + offset.y);
    if (!coversScreen()) {
        setPosition(across);
    }
}

void LevelView::zoom(bool in, engine::Vec2 toward) {
    const float current = getScale();
    // Holds the scale between minScale_ and kMaxScale. At a limit next equals current, but the
    // shift below may still move the field.
    const float next =
        in ? std::min(current * kZoomIn, kMaxScale) : std::max(current * kZoomOut, minScale_);
    const engine::Rect box = getBoundingBox();
    engine::Vec2 direction = toward - engine::Vec2{box.midX(), box.midY()};
    // A point exactly at the field's middle has no direction; the test avoids dividing by zero and
    // leaves the shift at nothing.
    if (direction.length() > 0) {
        direction = direction / direction.length();
    }
    const engine::Vec2 place = getPosition();
    setPosition(place + direction * (in ? kZoomStep : kZoomOut));
    // The shift and the scale are tested and undone separately, so one can be refused while the
    // other stays.
    if (!coversScreen()) {
        setPosition(place);
    }
    setScale(next);
    if (!coversScreen()) {
        setScale(current);
    }
}

void LevelView::xtTapGesture(engine::Vec2 position) {
    if (tapListener_) {
        tapListener_(position.x, position.y);
    }
}

void LevelView::xtTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.size() == 1) {
        panBy(touches[0]->getLocation() - touches[0]->getPreviousLocation());
    } else if (touches.size() == 2) {
        const engine::Vec2 midpoint = (touches[0]->getLocation() + touches[1]->getLocation()) / 2;
        // Just the sign of the change in finger distance counts: from 100 to 120 zooms in by one
        // step, as from 100 to 101 would. Equal distances, as when both fingers slide in parallel,
        // do nothing, and three or more touches are ignored.
        const float now = touches[0]->getLocation().distance(touches[1]->getLocation());
        const float before =
            touches[0]->getPreviousLocation().distance(touches[1]->getPreviousLocation());
        if (now != before) {
            zoom(now > before, midpoint);
        }
    }
}

void LevelView::onWheel(engine::Vec2 point, float amount) {
    // The amount's size is not used; each event with a non-zero amount is one zoom step.
    if (amount != 0) {
        zoom(amount > 0, point);
    }
}

void LevelView::onKeyReleased(int keyCode) {
    if (!BackKey::isBack(keyCode)) {
        return;
    }
    // Back pauses the running fight, and a second press goes on with it, as the pause menu's
    // continue does.
    BackKey::press([this] {
        if (pauseMenu_) {
            resume();
        } else if (!backKeyBlocked_) {
            pauseClick();
        }
    });
}

void LevelView::showSpeed(bool doubled) {
    const char* key = doubled ? Resources::BATTLE_SPEED_X2 : Resources::BATTLE_SPEED_X1;
    // Both images are replaced, so the button does not fall back to the other speed's picture
    // while pressed.
    speedButton_->setNormalImage(spriteOfKey(key));
    speedButton_->setSelectedImage(spriteOfKey(key));
}

// Pressing again with the menu open adds no second menu, though the listener is told to pause once
// more.
void LevelView::pauseClick() {
    createPauseMenu();
    if (listener_) {
        listener_->pause();
    }
}

void LevelView::createPauseMenu() {
    if (pauseMenu_) {
        return;
    }
    const engine::Size screen = screenSize();
    auto* proceed = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_BTN),
                                          spriteOfKey(Resources::BATTLE_BTN),
                                          [this](engine::MenuItem*) { resume(); });
    auto* leave = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_EXIT_BTN),
                                        spriteOfKey(Resources::BATTLE_EXIT_BTN),
                                        [this](engine::MenuItem*) { exit(); });
    ResourceManager* resources = ResourceManager::getInstance();
    const std::string& font = GameManager::getInstance()->getCurrentFont();
    engine::Label* proceedLabel =
        engine::Label::create(resources->getString(Resources::STRING_CONTINUE), font);
    // Each label is fitted to its own button here, so the two texts may differ in size.
    fitLabelOnButton(*proceedLabel, *proceed, GameManager::FONT_SCALE_MIDDLE + 0.05f,
                     kPauseLabelPadding);
    engine::Label* leaveLabel =
        engine::Label::create(resources->getString(Resources::STRING_EXIT), font);
    fitLabelOnButton(*leaveLabel, *leave, GameManager::FONT_SCALE_MIDDLE + 0.05f,
                     kPauseLabelPadding);

    leave->setPosition(0, offsetBelow(*proceed, *leave, kItemGap));
    pauseMenu_ = engine::Menu::create(proceed, leave);
    // Dividing by 1.8 sets the menu a little above the middle: 400 on a screen 720 high, where
    // half would be 360.
    pauseMenu_->setPosition(screen.width / 2, screen.height / 1.8f);
    hud_->addChild(pauseMenu_, kPauseZ);

    // One parent for both labels lets resume() take them away with a single call.
    pauseLabels_ = engine::Node::create();
    proceedLabel->setPosition(pauseMenu_->getPosition() + proceed->getPosition());
    pauseLabels_->addChild(proceedLabel);
    leaveLabel->setPosition(pauseMenu_->getPosition() + leave->getPosition());
    pauseLabels_->addChild(leaveLabel);
    hud_->addChild(pauseLabels_, kPauseZ + 1);
}

void LevelView::resume() {
    if (pauseMenu_) {
        // The menu leaves on its next action step, not from inside its own button's callback.
        pauseMenu_->runAction(engine::RemoveSelf::create());
        pauseLabels_->removeFromParent();
        // Cleared at once, although the old menu stays in the scene until its action runs, so a
        // new pause can build a fresh menu straight away.
        pauseMenu_ = nullptr;
        pauseLabels_ = nullptr;
    }
    if (listener_) {
        listener_->resume();
    }
}

// The pause menu is left standing; closing it is resume()'s part.
void LevelView::exit() {
    if (listener_) {
        listener_->exit();
    }
}
