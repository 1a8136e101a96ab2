/*
 * Draws a percentage as a fill over a background and, when tied to a timed job, lets the player
 * pay to finish that job or cancel it. The job is looked up by key at each use, so the methods
 * that need it handle null. Reaching full, leaving the screen, cancelling and removal all set
 * ended_, after which paying and cancelling do nothing. remove() also nulls the child pointers,
 * which is why the drawing methods test fill_ first.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "catalogue/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "services/ResourceManager.h"
#include "ui/IProgressBarListener.h"
#include "ui/Toast.h"

namespace {

constexpr int kBackgroundZ = 1;
constexpr int kFillZ = 2;
constexpr float kFull = 100;

engine::Sprite* spriteOfKey(const std::string& key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

ProgressBar::ProgressBar(engine::Layer* layer)
    : ProgressBar(layer, engine::Sprite::create(kBackgroundFile),
                  engine::Sprite::create(kFillFile)) {
    xtTouchEnabled(true);
}

ProgressBar::ProgressBar(engine::Layer* layer, const std::string& backgroundKey,
                         const std::string& fillKey)
    : ProgressBar(layer, spriteOfKey(backgroundKey), spriteOfKey(fillKey)) {}

ProgressBar::ProgressBar(engine::Layer* layer, engine::Sprite* background, engine::Sprite* fill)
    : parent_(layer), background_(background) {
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_, kBackgroundZ);

    fill_ = engine::ProgressTimer::create(fill);
    // The midpoint fixes the left edge and the change rate lets only the width vary, so the fill
    // grows to the right.
    fill_->setMidpoint({0, 0});
    fill_->setBarChangeRate({1, 0});
    fill_->setPercentage(0);
    fill_->setPosition(size.width / 2, size.height / 2);
    background_->addChild(fill_, kFillZ);
    parent_->addChild(this);
}

void ProgressBar::setProgress(float percent) {
    if (!fill_)
        return;
    if (percent < kFull) {
        fill_->setPercentage(percent);
        return;
    }
    // The listener may remove the bar; this reference keeps it alive for the deleting_ test below.
    engine::RefPtr<ProgressBar> keep(this);
    // Set before the listener is told, so that isEnd() is already true if the listener asks.
    ended_ = true;
    fill_->setPercentage(kFull);
    if (listener_)
        listener_->end(this);
    if (deleting_)
        remove();
}

void ProgressBar::showProgress(float percent) {
    if (fill_)
        fill_->setPercentage(std::min(percent, kFull));
}

float ProgressBar::getProgress() const {
    return fill_ ? fill_->getPercentage() : kFull;
}

void ProgressBar::setTraining(Training* training) {
    trainingKey_ = training ? training->getKey() : 0;
}

Training* ProgressBar::getTraining() const {
    return TrainingManager::findTraining(trainingKey_);
}

void ProgressBar::onExit() {
    ended_ = true;
    XTLayer::onExit();
}

engine::Rect ProgressBar::getTouchBox() const {
    const engine::Size size = getContentSize();
    const float height = std::max(size.height, kMinTouchHeight);
    // A bar 20 high takes taps from y -20 to 40, while one of 60 or more keeps its own height.
    return {0, (size.height - height) / 2, size.width, height};
}

void ProgressBar::xtTapGesture(engine::Vec2 position) {
    const engine::Rect box = getTouchBox();
    const bool inside = position.x > box.minX() && position.x < box.maxX() &&
                        position.y > box.minY() && position.y < box.maxY();
    if (inside && onClick_) {
        engine::RefPtr<ProgressBar> keep(this);
        // A copy, because the callback may remove the bar, and remove() empties onClick_.
        const BarClickCallback onClick = onClick_;
        onClick(this);
    }
}

int ProgressBar::getMaxTime() const {
    const Training* training = getTraining();
    return training ? engine::truncatedInt(training->getDelay()) : 0;
}

int ProgressBar::getNeededDaemonds() const {
    const int seconds = std::max(getMaxTime(), 0);
    // Rounds up: 0 s costs 0, 1 s and 120 s cost 1, and 121 s costs 2.
    return (seconds + kSecondsPerDiamond - 1) / kSecondsPerDiamond;
}

void ProgressBar::perfomeEnd() {
    Training* training = getTraining();
    if (!training || ended_)
        return;
    // The wall clock may have passed the job's end since the timed jobs were last checked (they
    // are checked once a second, and the clock jumps when the game comes back from the
    // background or the device's time is set): the job is done, the check that gives its result
    // is due, and there is nothing left to pay for.
    if (training->hasEnded(engine::clock().wallSeconds()))
        return;
    // Worked out before the delay is set to 0 below, since the price comes from the delay.
    const int price = getNeededDaemonds();
    ProfileManager* profile = ProfileManager::getInstance();
    if (profile->getDiamonds() < price) {
        Toast::show(parent_, ResourceManager::getInstance()->getString(
                                 Resources::STRING_TOAST_NOT_ENOUGH_DEAMONDS));
        return;
    }
    engine::RefPtr<ProgressBar> keep(this);
    training->setPerfomEnd(true);
    training->setDelay(0);
    // Any value from 100 up takes setProgress's full branch, so the listener is told and a
    // deleting bar is removed, just as when the job runs its course.
    setProgress(kFull + 1);
    profile->addDiamonds(-price);
}

void ProgressBar::close() {
    Training* training = getTraining();
    if (!training || ended_)
        return;
    engine::RefPtr<ProgressBar> keep(this);
    // The job may be gone once this returns, so `training` is not read after it.
    TrainingManager::getInstance()->closeTrainingById(training->getId(),
                                                      training->getTrainingType(), true);
    ended_ = true;
    remove();
}

void ProgressBar::remove() {
    engine::RefPtr<ProgressBar> keep(this);
    ended_ = true;
    // Emptied before the bar is taken apart, so that no later step can call back to the listener
    // or the click callback.
    listener_ = nullptr;
    onClick_ = nullptr;
    unscheduleUpdate();
    removeAllChildren();
    background_ = nullptr;
    fill_ = nullptr;
    removeFromParent();
}
