/*
 * Builds the window that reports a battle's result and runs its entrance as a chain of short
 * drops. setWinStarCount creates the hidden pieces and stores the star count and the centre that
 * positions are measured from; setOutcome adds the report, which must exist before the chain ends
 * to be laid out. After startAnimation, drop moves one piece and endAnimation, reading the tag of
 * the piece that landed, starts the next, until showContinueBtn stacks the report and the button
 * below the title. That step also sets continueShown_, which lets continueClick reach the
 * callback.
 */
#include "battle/LevelWinView.h"

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/LabelFit.h"

namespace {

constexpr float kDropScale = 8.0f;
constexpr int kWindowZ = 1000;
// The word's room on the ribbon's band, between its folded ends, as parts of the ribbon's width,
// and the height of the band's middle below the emblem.
constexpr float kWordRoom = 0.6f;
constexpr float kWordHeight = 0.45f;
// The pieces stand this far above the screen's middle, the report and the button below them.
constexpr float kRaise = 20;
// The field behind the window is dimmed so that the report reads on any battlefield.
constexpr engine::Color4B kDim{0, 0, 0, 140};
// The report's figures: captions, and amounts at a size the player compares.
constexpr float kCaptionScale = 0.42f;
constexpr float kAmountScale = 0.6f;
// Used once between an amount and its icon, and doubled to 8 points between a caption and its
// amount.
constexpr float kIconGap = 4;
// The diamond picture at about twice a coin's height.
constexpr float kDiamondScale = 0.75f;
// Room between the title, the report and the button.
constexpr float kStackGap = 8;

// Makes a new sprite on each call, so one key can serve several nodes, such as the three slots or
// both states of the continue button.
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

// Pieces go in at depth 2, above the dim at 0 and the slots at 1, and stay hidden until drop shows
// them. getPiece and endAnimation recognise them by the tag.
engine::Sprite* LevelWinView::addPiece(const char* key, Piece tag) {
    engine::Sprite* piece = spriteOfKey(key);
    piece->setVisible(false);
    addChild(piece, 2, tag);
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
    // The room is a share of the ribbon's own width: a ribbon 300 points wide leaves the word 180.
    fitLabelScale(*word, GameManager::FONT_SCALE_BIG, size.width * kWordRoom);
    word->setPosition(size.width / 2, size.height * kWordHeight);
    ribbon->addChild(word, 1);
}

// The cast holds because addPiece, which hands out these tags, adds sprites. After a defeat the
// star tags have no piece, so the star steps must not be started then.
engine::Sprite* LevelWinView::getPiece(Piece piece) const {
    return static_cast<engine::Sprite*>(getChildByTag(piece));
}

// Call this once per window: a second call would add another set of pieces and append three more
// slots to slots_.
void LevelWinView::setWinStarCount(int stars) {
    stars_ = stars;
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    // Must be set before the slots are made, since starPosition measures from it.
    centre_ =
        director.getVisibleOrigin() + engine::Vec2{visible.width / 2, visible.height / 2 + kRaise};
    engine::LayerColor* dim = engine::LayerColor::create(kDim, visible.width, visible.height);
    dim->setPosition(director.getVisibleOrigin());
    addChild(dim, 0);
    const bool win = stars > 0;
    addPiece(win ? Resources::BATTLE_LEVEL_WIN_GUN1 : Resources::BATTLE_LEVEL_LOSE_GUN1, GUN_1);
    addPiece(win ? Resources::BATTLE_LEVEL_WIN_GUN2 : Resources::BATTLE_LEVEL_LOSE_GUN2, GUN_2);
    addTitle(win);
    // The slots, left to right, under the stars that drop into them.
    for (const Piece star : {STAR_1, STAR_2, STAR_3}) {
        engine::Sprite* slot = spriteOfKey(Resources::BATTLE_LEVEL_STAR_SLOT);
        // The slot is placed by its own picture's size and the star later by the star's, so the
        // two line up when both pictures have the same size.
        slot->setPosition(starPosition(slot->getContentSize(), star));
        slot->setVisible(false);
        addChild(slot, 1);
        slots_.push_back(slot);
    }
    // A win adds all three stars whatever the count; those the chain does not drop stay hidden.
    if (win) {
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_1, STAR_1);
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_2, STAR_2);
        addPiece(Resources::BATTLE_LEVEL_WIN_STAR_3, STAR_3);
    }

    // The normal and the pressed state each get their own sprite of the same picture, so the
    // button looks alike in both.
    auto* button = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_CONTINUE_BTN),
                                         spriteOfKey(Resources::BATTLE_CONTINUE_BTN),
                                         [this](engine::MenuItem*) { continueClick(); });
    menu_ = engine::Menu::create(button);
    menu_->setVisible(false);
    addChild(menu_, 2);
    // The caption is a child of the window, not of the button, at depth 3 so that it draws over
    // the menu. It therefore has to be shown and placed separately in showContinueBtn.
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
    // The title lands a third of its height below the guns' centre: 30 points lower for a ribbon
    // 90 high.
    drop(getPiece(TITLE), {centre_.x, centre_.y - title->getContentSize().height / 3});
}

void LevelWinView::startAnimationStar1() {
    drop(getPiece(STAR_1), starPosition(getPiece(STAR_1)->getContentSize(), STAR_1));
}

void LevelWinView::startAnimationStar2() {
    drop(getPiece(STAR_2), starPosition(getPiece(STAR_2)->getContentSize(), STAR_2));
}

void LevelWinView::startAnimationStar3() {
    drop(getPiece(STAR_3), starPosition(getPiece(STAR_3)->getContentSize(), STAR_3));
}

void LevelWinView::startAnimationHead() {
    showContinueBtn();
}

// Offsets are in star sizes, so they follow the picture. With a centre of (400, 260) and a star of
// 100 by 100, the left one lands at (300, 430), the middle at (400, 410) and the right at (500,
// 430).
engine::Vec2 LevelWinView::starPosition(engine::Size size, Piece star) const {
    switch (star) {
        case STAR_1:
            return {centre_.x - size.width, centre_.y + 1.7f * size.height};
        case STAR_3:
            return {centre_.x + size.width, centre_.y + 1.7f * size.height};
        default:
            return {centre_.x, centre_.y + 1.5f * size.height};
    }
}

// The piece starts one picture height above its end, at kDropScale times its size, and reaches its
// place and normal size together. A piece 80 high bound for y 260 starts at 340.
void LevelWinView::drop(engine::Sprite* piece, engine::Vec2 end) {
    const float height = piece->getContentSize().height;
    piece->setVisible(true);
    piece->setScale(kDropScale);
    piece->setPosition(end.x, end.y + height);
    // The move and the scaling run side by side; the call comes after both, so the next piece
    // starts only once this one has landed.
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kStepDuration, end),
                              engine::ScaleTo::create(kStepDuration, 1.0f)),
        engine::CallFunc::create([this, piece] { endAnimation(piece); })));
}

// This switch holds the order of the whole entrance. Every path through the known tags must end in
// showContinueBtn, or the player could not leave the window.
void LevelWinView::endAnimation(engine::Node* piece) {
    switch (piece->getTag()) {
        case GUN_1:
            startAnimationGun2();
            break;
        case GUN_2:
            startAnimationTitle();
            break;
        case TITLE:
            for (engine::Sprite* slot : slots_)
                slot->setVisible(true);
            // One star fills the middle slot alone, two fill the outer slots, and three go middle,
            // left, right. With no star the chain skips to the button.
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
            // The left star drops only for two or three stars, and both counts also need the right
            // one.
            startAnimationStar3();
            break;
        case STAR_3:
            showContinueBtn();
            break;
        default:
            break;
    }
}

// Lays out from the top down, here rather than at creation, because the title's final position is
// known only after its drop.
void LevelWinView::showContinueBtn() {
    const engine::Sprite* title = getPiece(TITLE);
    // The running upper edge of the free space. A title at y 200 and 90 high gives 147; a report
    // 100 high is then centred at 97 and moves the edge down to 39.
    float top = title->getPositionY() - title->getContentSize().height / 2 - kStackGap;
    // Without setOutcome there is no report, and the button moves up into its place.
    if (report_ != nullptr) {
        const float height = report_->getContentSize().height;
        report_->setPosition(title->getPositionX(), top - height / 2);
        report_->setVisible(true);
        top -= height + kStackGap;
    }
    // The menu's first child is the button itself, whose size the layout needs.
    const engine::Size button = menu_->getChildAt(0)->getContentSize();
    menu_->setPosition(title->getPositionX(), top - button.height / 2);
    menu_->setVisible(true);
    // diamonds_ is created only from setOutcome, after report_, so the report can be read here
    // without another check.
    if (diamonds_ != nullptr) {
        // Beside the button, in the room between it and the report's left end.
        const float reportLeft = title->getPositionX() - report_->getContentSize().width / 2;
        const float buttonLeft = menu_->getPositionX() - button.width / 2;
        // Halfway between the two left edges: with the report starting at x 250 and the button at
        // 350, the diamonds are centred at 300.
        diamonds_->setPosition((reportLeft + buttonLeft) / 2, menu_->getPositionY());
        diamonds_->setVisible(true);
    }
    label_->setPosition(menu_->getPosition());
    label_->setScaleX(GameManager::FONT_SCALE_MIDDLE - 0.27f);
    label_->setScaleY(GameManager::FONT_SCALE_MIDDLE - 0.16f);
    label_->setVisible(true);
    // Set last, so continueClick ignores calls made while the pieces are still dropping.
    continueShown_ = true;
}

void LevelWinView::setOutcome(const BattleOutcome& outcome) {
    report_ = spriteOfKey(Resources::BATTLE_RESULT_REPORT);
    report_->setVisible(false);
    addChild(report_, 2);
    // Two columns of two figures: what was won at the left, what it cost at the right.
    const engine::Size size = report_->getContentSize();
    // Positions are parts of the plate's size, as the figures become its children and appear and
    // move with it.
    const float left = size.width * 0.06f;
    const float right = size.width * 0.54f;
    const float upper = size.height * 0.68f;
    const float lower = size.height * 0.32f;
    ResourceManager* strings = ResourceManager::getInstance();
    addFigure(report_, {left, upper}, strings->getString(Resources::STRING_RESULT_GOLD),
              "+" + std::to_string(outcome.goldWon), Resources::BATTLE_RESULT_COIN, false);
    addFigure(report_, {left, lower}, strings->getString(Resources::STRING_RESULT_EXPERIENCE),
              "+" + std::to_string(outcome.experienceWon), Resources::BATTLE_RESULT_EXPERIENCE,
              false);
    addFigure(report_, {right, upper}, strings->getString(Resources::STRING_RESULT_COST),
              "-" + std::to_string(outcome.coinsCharged), Resources::BATTLE_RESULT_COIN, true);
    // The soldiers lost have no icon, so the null key ends addFigure after the amount.
    addFigure(report_, {right, lower}, strings->getString(Resources::STRING_RESULT_LOST),
              std::to_string(outcome.soldiersLost), nullptr, false);
    // With no diamonds won the node is not made, and diamonds_ stays null for showContinueBtn to
    // test.
    if (outcome.diamondsWon > 0)
        addDiamonds(outcome.diamondsWon);
}

void LevelWinView::addDiamonds(int diamonds) {
    // The diamonds of the level the experience gained, shown beside the continue button.
    diamonds_ = engine::Node::create();
    diamonds_->setVisible(false);
    addChild(diamonds_, 2);
    engine::Label* amount = engine::Label::create("+" + std::to_string(diamonds),
                                                  GameManager::getInstance()->getCurrentFont());
    amount->setScale(kAmountScale);
    engine::Sprite* icon = spriteOfKey(Resources::BATTLE_RESULT_DIAMOND);
    icon->setScale(kDiamondScale);
    // The content size does not include the scale, so it is multiplied in by hand to get the drawn
    // size.
    const engine::Size iconSize{icon->getContentSize().width * kDiamondScale,
                                icon->getContentSize().height * kDiamondScale};
    const float amountWidth = amount->getBoundingBox().size.width;
    // An amount 30 wide and an icon drawn 24 wide make 58; the amount is centred at 15 and the
    // icon at 46.
    const float width = amountWidth + kIconGap + iconSize.width;
    diamonds_->setContentSize({width, iconSize.height});
    // The middle anchor lets showContinueBtn place the pair by its centre.
    diamonds_->setAnchorPoint({0.5f, 0.5f});
    amount->setPosition(amountWidth / 2, iconSize.height / 2);
    icon->setPosition(width - iconSize.width / 2, iconSize.height / 2);
    diamonds_->addChild(amount, 1);
    diamonds_->addChild(icon, 1);
}

// Lays caption, amount and icon in a row from `at`, the left end at mid-height. Each part starts
// where the scaled width of the one before ends, so longer texts push the rest to the right.
void LevelWinView::addFigure(engine::Node* plate, engine::Vec2 at, const std::string& caption,
                             const std::string& amount, const char* iconKey, bool red) {
    GameManager* catalogue = GameManager::getInstance();
    engine::Label* name = engine::Label::create(caption, catalogue->getCurrentFont());
    name->setScale(kCaptionScale);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(at);
    plate->addChild(name, 1);
    engine::Label* value = engine::Label::create(
        amount, red ? catalogue->getCurrentFontRed() : catalogue->getCurrentFont());
    value->setScale(kAmountScale);
    value->setAnchorPoint({0, 0.5f});
    // A caption 50 wide at x 10 puts the amount at 68; if that is 30 wide, the icon's left edge is
    // at 102.
    const float valueX = at.x + name->getBoundingBox().size.width + kIconGap * 2;
    value->setPosition(valueX, at.y);
    plate->addChild(value, 1);
    if (iconKey == nullptr)
        return;
    engine::Sprite* icon = spriteOfKey(iconKey);
    icon->setPosition(
        valueX + value->getBoundingBox().size.width + kIconGap + icon->getContentSize().width / 2,
        at.y);
    plate->addChild(icon, 1);
}

void LevelWinView::continueClick() {
    // The callback is tested too, because calling an empty std::function throws.
    if (continueShown_ && continue_) {
        continue_();
    }
}
