/*
 * Lays out the list and the grid side by side and carries one soldier at a time between them. A
 * touch on a soldier leads to setMovingModel, which takes him off both sides and makes a picture
 * that follows the finger; letting go ends in dropMoving, which hands him to the grid or the list.
 * Between the two, movingModel_ and movingSprite_ are set together and cleared together. In the
 * rally tutorial, a finished drop also chooses the step to show.
 */
#include "buildings/RallyView.h"

#include "buildings/RallyGridView.h"
#include "buildings/RallyModel.h"
#include "buildings/RallyUnitsView.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"

namespace {

constexpr int kButtonsZ = 20;
constexpr int kMovingZ = 100;
constexpr float kOverlap = 5;
constexpr float kTitleGap = 5;
// The list sits this many points below the window's lower edge.
constexpr float kListDrop = 2;
// The rally tutorial: its step that has soldiers placed, and the one that points at deploy.
constexpr int kRallyTutorial = 3;
constexpr int kPlaceStep = 3;
constexpr int kDeployStep = 4;

}  // namespace

RallyView::RallyView(engine::Layer* layer) : parent_(layer) {
    // Both parts are made first because the window takes its size from them: a list 230 wide and a
    // grid 300 wide give 525, with the grid starting at 225 so that the two overlap by 5.
    gridView_ = engine::makeAutoreleased<RallyGridView>(this);
    unitsView_ = engine::makeAutoreleased<RallyUnitsView>(this);
    const engine::Size units = unitsView_->getContentSize();
    const engine::Size grid = gridView_->getContentSize();
    gridView_->setPosition(units.width - kOverlap, 0);
    const engine::Size size{grid.width + units.width - kOverlap, units.height};
    setContentSize(size);

    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // A quarter of the spare height goes below the window and the rest above, where the title
    // stands: 240 spare points leave 60 under it and 180 over it.
    setPosition(origin.x + (visible.width - size.width) / 2,
                origin.y + (visible.height - size.height) / 4);
    parent_->addChild(this, kZOrder);

    const std::string font = GameManager::getInstance()->getCurrentFont();
    ResourceManager* resources = ResourceManager::getInstance();
    title_ = KeySprite::of(Resources::RALLY_TITLE);
    title_->setPosition(size.width / 2,
                        size.height + kTitleGap + title_->getContentSize().height / 2);
    addChild(title_, kButtonsZ);
    engine::Label* titleLabel =
        engine::Label::create(resources->getString(Resources::STRING_RALLY), font);
    titleLabel->setScale(GameManager::FONT_SCALE_MIDDLE);
    titleLabel->setPosition(title_->getPosition());
    addChild(titleLabel, kButtonsZ);
    unitsView_->setPosition(0, -kListDrop);

    auto* closeButton = KeySprite::button(Resources::RALLY_CLOSE_BTN, [this] { close(); });
    engine::Menu* closeMenu = engine::Menu::create(closeButton);
    closeMenu->setPosition(size.width - closeButton->getContentSize().width / 4,
                           size.height - closeButton->getContentSize().height / 4);
    addChild(closeMenu, kButtonsZ);

    auto* deployButton = KeySprite::button(Resources::RALLY_DEPLOY_BTN, [this] { deploy(); });
    const engine::Size deploySize = deployButton->getContentSize();
    deployButton_ = deployButton;
    engine::Menu* deployMenu = engine::Menu::create(deployButton);
    deployMenu->setPosition(size.width - deploySize.width / 2 - 12, deploySize.height / 2 - 18);
    addChild(deployMenu, kButtonsZ);
    engine::Label* deployLabel =
        engine::Label::create(resources->getString(Resources::STRING_DEPLOY), font);
    deployLabel->setScale(GameManager::FONT_SCALE_SMALL);
    deployLabel->setPosition(deployMenu->getPosition());
    addChild(deployLabel, kButtonsZ);

    // Modal, as every window: the touches that begin on it are its own and its parts'.
    xtTouchMode(Mode::OneByOne);
    setBeganTouchCatching(true);
    xtTouchEnabled(true);
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getNumberOfCurrentTutorial() == kRallyTutorial)
        tutorial->startTutorial(kRallyTutorial, kPlaceStep);
}

void RallyView::setMovingModel(RallyModel* model, float, float) {
    // A second pick-up during a drag would lose the first soldier, who is then in neither the list
    // nor the grid.
    if (movingModel_ || !model)
        return;
    // The caller need not say where the soldier stood: both sides are asked to let him go.
    unitsView_->removeItemByModel(model);
    gridView_->removeItemByModule(model);
    unitsView_->scrollingEnable(false);
    movingModel_ = model;
    movingSprite_ = engine::RefPtr<engine::Sprite>(engine::Sprite::create(model->getPath()));
    // Hidden until the finger moves, so a plain tap shows no picture. It starts at the last touch
    // seen by the window, not at the coordinates passed in.
    movingSprite_->setVisible(false);
    movingSprite_->setPosition(lastTouch_);
    addChild(movingSprite_.get(), kMovingZ);
}

void RallyView::xtTouchesBegan(engine::Vec2 position) {
    // The pick-up may come before or after this call for the same touch. A later one reads
    // lastTouch_; an earlier one has already made the picture, which is moved here.
    lastTouch_ = position;
    if (movingSprite_)
        movingSprite_->setPosition(position);
}

void RallyView::xtTouchesMoved(engine::Vec2 position) {
    lastTouch_ = position;
    if (!movingSprite_)
        return;
    movingSprite_->setVisible(true);
    movingSprite_->setPosition(position);
}

void RallyView::xtTouchesEnded(engine::Vec2 position) {
    lastTouch_ = position;
    // The drop goes by the picture's position, as set by the pick-up or by the last begin or move,
    // and not by the point given here.
    if (movingSprite_)
        dropMoving();
}

void RallyView::dropMoving() {
    // The drag is closed before anyone else is told, so the return listener already finds no
    // soldier being dragged. The position has to be read before the picture is let go.
    RallyModel* model = movingModel_;
    const engine::Vec2 at = movingSprite_->getPosition();
    movingModel_ = nullptr;
    removeChild(movingSprite_.get());
    movingSprite_ = nullptr;
    // The position is in the window's own points, so the list's width is the border: with 230, a
    // drop at 230 goes to the list and one at 231 to the grid. The grid expects world points,
    // hence the conversion.
    if (at.x > unitsView_->getContentSize().width) {
        if (RallyModel* displaced = gridView_->drop(model, convertToWorldSpace(at)))
            unitsView_->setItemByModel(displaced);
    } else {
        if (returnListener_)
            returnListener_(model);
        unitsView_->setItemByModel(model);
    }
    unitsView_->scrollingEnable(true);
    // Comes after the soldier has settled, because the step depends on the rows left and the
    // buckets filled.
    pointTutorialOnward();
}

void RallyView::pointTutorialOnward() {
    // The rally tutorial points at the deploy button only once the whole army stands on the
    // grid (or the grid is full), so that a player who follows it fields every soldier; a
    // soldier taken back to the list sends it back to the list.
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getNumberOfCurrentTutorial() != kRallyTutorial)
        return;
    // The second test covers an army larger than the grid: with 12 soldiers and 9 buckets, 9
    // placed are enough although 3 remain listed.
    const bool fielded =
        unitsView_->getRows().empty() ||
        static_cast<int>(gridView_->getGridUnits().size()) >= gridView_->getBucketCount();
    const int step = fielded ? kDeployStep : kPlaceStep;
    // A step that is already showing is not started again after another drop.
    if (tutorial->getNumberOfCurrentStep() != step)
        tutorial->startTutorial(kRallyTutorial, step);
}

void RallyView::close() {
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    if (closeListener_)
        closeListener_->onCLick(this);
}

bool RallyView::onBackKey() {
    // The close listener may remove the window, so it is kept alive until the return. The key
    // counts as handled even when a tutorial stops the closing.
    engine::RefPtr<RallyView> keep(this);
    close();
    return true;
}

// Unlike close, this works during a tutorial, whose last step here points at this button.
void RallyView::deploy() {
    if (deployListener_)
        deployListener_->onCLick(this);
}

void RallyView::remove() {
    // Holds the window while it leaves its parent, which may own the last other reference. The
    // pointers to the children are cleared before the children go.
    engine::RefPtr<RallyView> keep(this);
    movingSprite_ = nullptr;
    movingModel_ = nullptr;
    deployButton_ = nullptr;
    unitsView_ = nullptr;
    gridView_ = nullptr;
    removeAllChildren();
    removeFromParent();
}
