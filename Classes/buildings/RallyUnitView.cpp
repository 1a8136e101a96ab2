/*
 * Shows one kind of soldier as a list row: picture, name and a count that follows the models held.
 * Models come in through addModel and leave through removeModel, whose result tells the list when
 * the row is empty. A touch hands the last model to the listener, which may take it out of the row
 * at once.
 */
#include "buildings/RallyUnitView.h"

#include <algorithm>
#include <string>

#include "buildings/DisplayNames.h"
#include "buildings/IOnTouchListener.h"
#include "buildings/RallyModel.h"
#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace {

// A row as large as the list's width allows: the soldier's picture enlarged, his name and the
// count of his kind beside it, on a band that tells the rows apart.
constexpr float kRowWidth = 190;
constexpr float kPad = 6;
constexpr float kPictureScale = 1.3f;
constexpr float kNameScale = 0.5f;
constexpr float kCountScale = 0.75f;
constexpr engine::Color4B kBand{20, 30, 18, 90};

}  // namespace

// Needs a model in the row already, since the name is read from the first one. The scale is set
// before the box is measured, so the row fits the enlarged picture: one 40 points square becomes
// 52, the row 58 high, and the texts start at x = 64.
void RallyUnitView::addImage(engine::Sprite* picture) {
    picture->setScale(kPictureScale);
    const engine::Size pictureSize = picture->getBoundingBox().size;
    setContentSize({kRowWidth, pictureSize.height + kPad});
    addChild(engine::LayerColor::create(kBand, kRowWidth, getContentSize().height));
    picture->setPosition(kPad + pictureSize.width / 2, getContentSize().height / 2);
    addChild(picture);

    const std::string font = GameManager::getInstance()->getCurrentFont();
    const std::string name = models_.empty() ? std::string() : models_.front()->getName();
    engine::Label* nameLabel = engine::Label::create(DisplayNames::of(name), font);
    nameLabel->setScale(kNameScale);
    nameLabel->setAnchorPoint({0, 0.5f});
    nameLabel->setPosition(2 * kPad + pictureSize.width, getContentSize().height / 2 + 14);
    addChild(nameLabel);

    countLabel_ = engine::Label::create({}, font);
    countLabel_->setScale(kCountScale);
    countLabel_->setAnchorPoint({0, 0.5f});
    countLabel_->setPosition(2 * kPad + pictureSize.width, getContentSize().height / 2 - 14);
    addChild(countLabel_);
    updateCountLabel();
}

void RallyUnitView::addModel(RallyModel* model) {
    models_.push_back(model);
    updateCountLabel();
}

// Compares pointers, unlike containModel, which goes by unit and post id.
int RallyUnitView::removeModel(RallyModel* model) {
    models_.erase(std::remove(models_.begin(), models_.end(), model), models_.end());
    updateCountLabel();
    return static_cast<int>(models_.size());
}

bool RallyUnitView::containModel(const RallyModel& model) const {
    return std::any_of(models_.begin(), models_.end(), [&model](const RallyModel* held) {
        return held->getUnitId() == model.getUnitId() && held->getPostId() == model.getPostId();
    });
}

bool RallyUnitView::checkGroup(const RallyModel& model) const {
    // The first model speaks for the whole row, since the list adds a soldier to a row of his own
    // kind; an empty row matches nothing.
    return !models_.empty() && models_.front()->getUnitId() == model.getUnitId();
}

void RallyUnitView::updateCountLabel() {
    // There is no label until addImage has run, so a model added before it is counted by
    // addImage's own call.
    if (countLabel_)
        countLabel_->setString("x" + std::to_string(models_.size()));
}

bool RallyUnitView::onTouchBegan(engine::Touch* touch) {
    if (!isEnabled() || !hitTest(touch->getLocation()))
        return false;
    // The listener may empty the row and so have it removed from the list; this reference keeps
    // the object alive until the method returns.
    engine::RefPtr<RallyUnitView> keep(this);
    if (listener_ && !models_.empty())
        listener_->touch(models_.back());
    return false;
}
