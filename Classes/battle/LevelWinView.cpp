#include "battle/LevelWinView.h"

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "app/SoundMenuItem.h"
#include "catalogue/GameManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "ui/LabelFit.h"

namespace {

constexpr float kDropScale = 8.0f;
constexpr int kWindowZ = 1000;
// The word's room on the ribbon's band, between its folded ends, as parts of the ribbon's width,
// and the height of the band's middle below the emblem.
constexpr float kWordRoom = 0.6f;
constexpr float kWordHeight = 0.45f;

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

LevelWinView* LevelWinView::create(engine::Node* layer) {
    auto* view = engine::makeAutoreleased<LevelWinView>();
    view->setTouchMode(Mode::OneByOne);
    view->setTouchEnabled(true);
    layer->addChild(view, kWindowZ);
    return view;
}

engine::Sprite* LevelWinView::addPiece(const char* key, Piece tag) {
    engine::Sprite* piece = spriteOfKey(key);
    piece->setVisible(false);
    addChild(piece, 1, tag);
    return piece;
}

void LevelWinView::addTitle(bool win) {
    engine::Sprite* ribbon = addPiece(
        win ? Resources::BATTLE_LEVEL_WIN_TITLE : Resources::BATTLE_LEVEL_LOSE_TITLE, TITLE);
    engine::Label* word = engine::Label::create(
        ResourceManager::getInstance()->getString(win ? Resources::STRING_BATTLE_VICTORY
                                                      : Resources::STRING_BATTLE_DEFEAT),
        GameManager::getInstance()->getCurrentFont());
    // On the ribbon the word drops and grows with it.
    const engine::Size size = ribbon->getContentSize();
    fitLabelScale(*word, GameManager::FONT_SCALE_BIG, size.width * kWordRoom);
    word->setPosition(size.width / 2, size.height * kWordHeight);
    ribbon->addChild(word, 1);
}

engine::Sprite* LevelWinView::getPiece(Piece piece) const {
    return static_cast<engine::Sprite*>(getChildByTag(piece));
}

void LevelWinView::setWinStarCount(int stars) {
    stars_ = stars;
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    centre_ = director.getVisibleOrigin() + engine::Vec2{visible.width / 2, visible.height / 2};
    const bool win = stars > 0;
    addPiece(win ? Resources::BATTLE_LEVEL_WIN_GUN1 : Resources::BATTLE_LEVEL_LOSE_GUN1, GUN_1);
    addPiece(win ? Resources::BATTLE_LEVEL_WIN_GUN2 : Resources::BATTLE_LEVEL_LOSE_GUN2, GUN_2);
    addTitle(win);
    if (win) {
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_1, STAR_1);
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_2, STAR_2);
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_3, STAR_3);
    }

    auto* button = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_CONTINUE_BTN),
                                         spriteOfKey(Resources::BATTLE_CONTINUE_BTN),
                                         [this](engine::MenuItem*) { continueClick(); });
    menu_ = engine::Menu::create(button);
    menu_->setVisible(false);
    addChild(menu_, 2);
    label_ =
        engine::Label::create(ResourceManager::getInstance()->getString(Resources::STRING_CONTINUE),
                              GameManager::getInstance()->getCurrentFont());
    label_->setVisible(false);
    addChild(label_, 3);
}

void LevelWinView::startAnimation() {
    startAnimationGun1();
}

void LevelWinView::startAnimationGun1() {
    drop(getPiece(GUN_1), centre_);
}

void LevelWinView::startAnimationGun2() {
    drop(getPiece(GUN_2), centre_);
}

void LevelWinView::startAnimationTitle() {
    const engine::Sprite* title = getPiece(TITLE);
    drop(getPiece(TITLE), {centre_.x, centre_.y - title->getContentSize().height / 3});
}

void LevelWinView::startAnimationStar1() {
    drop(getPiece(STAR_1), starPosition(STAR_1));
}

void LevelWinView::startAnimationStar2() {
    drop(getPiece(STAR_2), starPosition(STAR_2));
}

void LevelWinView::startAnimationStar3() {
    drop(getPiece(STAR_3), starPosition(STAR_3));
}

void LevelWinView::startAnimationHead() {
    showContinueBtn();
}

engine::Vec2 LevelWinView::starPosition(Piece star) const {
    const engine::Size size = getPiece(STAR_2)->getContentSize();
    switch (star) {
        case STAR_1:
            return {centre_.x - size.width, centre_.y + 1.7f * size.height};
        case STAR_3:
            return {centre_.x + size.width, centre_.y + 1.7f * size.height};
        default:
            return {centre_.x, centre_.y + 1.5f * size.height};
    }
}

void LevelWinView::drop(engine::Sprite* piece, engine::Vec2 end) {
    const float height = piece->getContentSize().height;
    piece->setVisible(true);
    piece->setScale(kDropScale);
    piece->setPosition(end.x, end.y + height);
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kStepDuration, end),
                              engine::ScaleTo::create(kStepDuration, 1.0f)),
        engine::CallFunc::create([this, piece] { endAnimation(piece); })));
}

void LevelWinView::endAnimation(engine::Node* piece) {
    switch (piece->getTag()) {
        case GUN_1:
            startAnimationGun2();
            break;
        case GUN_2:
            startAnimationTitle();
            break;
        case TITLE:
            if (stars_ == 1 || stars_ == 3) {
                startAnimationStar2();
            } else if (stars_ == 2) {
                startAnimationStar1();
            } else {
                startAnimationHead();
            }
            break;
        case STAR_2:
            if (stars_ >= 2) {
                startAnimationStar1();
            } else {
                showContinueBtn();
            }
            break;
        case STAR_1:
            startAnimationStar3();
            break;
        case STAR_3:
            showContinueBtn();
            break;
        default:
            break;
    }
}

void LevelWinView::showContinueBtn() {
    const engine::Sprite* title = getPiece(TITLE);
    const float buttonHeight = menu_->getChildAt(0)->getContentSize().height;
    menu_->setPosition(title->getPositionX(), title->getPositionY() - 1.5f * buttonHeight);
    menu_->setVisible(true);
    label_->setPosition(menu_->getPosition());
    label_->setScaleX(GameManager::FONT_SCALE_MIDDLE - 0.27f);
    label_->setScaleY(GameManager::FONT_SCALE_MIDDLE - 0.16f);
    label_->setVisible(true);
    continueShown_ = true;
}

void LevelWinView::continueClick() {
    if (continueShown_ && continue_) {
        continue_();
    }
}
