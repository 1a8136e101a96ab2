#include "ui/TimeProgressBar.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "ui/IProgressBarListener.h"
#include "ui/TimeText.h"

namespace {

constexpr int kLabelZ = 3;
constexpr int kIconZ = 4;
constexpr float kFull = 100;

}  // namespace

TimeProgressBar::TimeProgressBar(engine::Layer* layer, int totalSeconds, int elapsedSeconds)
    : ProgressBar(layer),
      total_(static_cast<float>(totalSeconds)),
      elapsed_(static_cast<float>(elapsedSeconds)) {
    const engine::Size size = getBackground()->getContentSize();
    timeLabel_ = engine::Label::create({}, GameManager::getInstance()->getCurrentFont());
    timeLabel_->setScale(GameManager::FONT_SCALE_SMALL);
    timeLabel_->setPosition(size.width / 2, size.height / 2);
    getBackground()->addChild(timeLabel_, kLabelZ);
    // Fills the label at once, so it is not blank before the first frame.
    showTime();
    scheduleUpdate();
}

std::string TimeProgressBar::formatRemaining(float remainingSeconds) {
    return TimeText::remaining(engine::truncatedInt(std::max(remainingSeconds, 0.0f)));
}

const std::string& TimeProgressBar::getTimeText() const {
    static const std::string none;
    return timeLabel_ ? timeLabel_->getString() : none;
}

int TimeProgressBar::percentDone() const {
    // A job without length counts as done, which also avoids dividing by zero.
    if (total_ <= 0)
        return 100;
    // With a total of 200 s, 50 s elapsed gives 25. Overrun time gives more than 100, which
    // setProgress() takes as full.
    return engine::truncatedInt(100 / total_ * elapsed_);
}

void TimeProgressBar::showTime() {
    if (timeLabel_)
        timeLabel_->setString(formatRemaining(total_ - elapsed_));
}

void TimeProgressBar::update(float dt) {
    // Runs until the bar ends, so that a bar whose time ran out while the app was away still
    // ends at the next frame.
    if (isEnd())
        return;
    engine::RefPtr<TimeProgressBar> keep(this);
    elapsed_ += dt;
    showTime();
    if (getTrainingKey() == 0) {
        setProgress(static_cast<float>(percentDone()));
        return;
    }
    // A bar with a job ends with it: full and told to the listener when the job gave its
    // result, gone without a word when the job was cancelled, however far it had come.
    switch (TrainingManager::getTrainingState(getTrainingKey())) {
        case TrainingManager::TrainingState::DONE:
            setProgress(kFull);
            return;
        case TrainingManager::TrainingState::CANCELLED:
            remove();
            return;
        case TrainingManager::TrainingState::RUNNING:
            // Frame time may run ahead of the job's check: full, the bar waits for the result.
            showProgress(std::min(static_cast<float>(percentDone()), kFull));
            return;
    }
}

void TimeProgressBar::remove() {
    timeLabel_ = nullptr;
    icon_ = nullptr;
    ProgressBar::remove();
}

void TimeProgressBar::setTraining(Training* training) {
    ProgressBar::setTraining(training);
    // Takes down the earlier job's icon first, so that repeated calls do not stack icons.
    if (icon_) {
        icon_->removeFromParent();
        icon_ = nullptr;
    }
    if (!training || !getBackground())
        return;
    std::string iconFile;
    if (training->getTrainingType() == Training::BUILD) {
        iconFile = Resources::UPGRADE_ICON_BAR;
    } else if (training->getTrainingType() == Training::UNIT) {
        // A unit id that is not found leaves the file name empty, and the bar then goes without an
        // icon.
        if (const UnitInfo* unit = GameManager::getInstance()->getUnitById(training->getUnitId()))
            iconFile = Resources::UNITS_ICON_FOLDER + unit->getName() + ".png";
    }
    if (iconFile.empty())
        return;
    icon_ = engine::Sprite::create(iconFile);
    const engine::ProgressTimer* fill = getFill();
    // At the fill's left end, raised by half the fill's height, clear of the time in the middle.
    const engine::Size fillSize = fill->getContentSize();
    icon_->setPosition(fill->getPosition() +
                       engine::Vec2(-fillSize.width / 2, fillSize.height / 2));
    getBackground()->addChild(icon_, kIconZ);
}

void TimeProgressBar::updateTime() {
    if (isEnd())
        return;
    const Training* training = getTraining();
    if (!training)
        return;
    elapsed_ = static_cast<float>(training->getSecondsDone(engine::clock().wallSeconds()));
}
