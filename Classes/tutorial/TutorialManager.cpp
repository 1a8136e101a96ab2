/*
 * Keeps the tutorials and the number of the running one, and drives whichever overlay is currently
 * set. Each change of step hides the overlay, moves the model, then shows the new step or
 * completes the tutorial. Without an overlay the steps still advance, unseen.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialModel.h"

namespace {
std::unique_ptr<TutorialManager> instance;
}  // namespace

TutorialManager* TutorialManager::getInstance() {
    if (!instance)
        instance.reset(new TutorialManager());
    return instance.get();
}

bool TutorialManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

void TutorialManager::forgetTutorialLayer(TutorialLayer* layer) {
    // Compares first, because another screen may already have set its own overlay. Reading the
    // instance directly avoids creating a manager during teardown.
    if (instance && instance->layer_ == layer)
        instance->layer_ = nullptr;
}

TutorialManager::TutorialManager()
    : config_(std::make_unique<TutorialConfig>(
          GameManager::getInstance()->getCurrentTutorialPath().c_str())) {
    tutorials_ = config_->createTutorials();
}

TutorialManager::~TutorialManager() = default;

TutorialModel* TutorialManager::runningModel() const {
    if (running_ < 1 || running_ > getTutorialCount())
        return nullptr;
    return tutorials_[static_cast<std::size_t>(running_ - 1)].get();
}

void TutorialManager::hideOverlay() {
    if (layer_)
        layer_->disable();
}

void TutorialManager::startTutorial(int n, int step) {
    hideOverlay();
    if (n < 1 || n > getTutorialCount())
        return;
    running_ = n;
    TutorialModel* model = runningModel();
    const int first = std::max(step, 1);
    // For three steps, step 3 becomes index 2 and step 4 completes the tutorial. One without steps
    // completes at once, as 0 is below 1.
    if (model->getStepCount() < first) {
        completeTutorial(n);
        return;
    }
    model->setCurrentStep(first - 1);
    if (layer_)
        layer_->enable(model);
}

void TutorialManager::continueTutorial() {
    TutorialModel* model = runningModel();
    if (!model)
        return;
    // Hiding comes before showing because enable() leaves an earlier dialog or arrow visible.
    hideOverlay();
    model->continueStep();
    if (model->isEnd())
        completeTutorial(running_);
    else if (layer_)
        layer_->enable(model);
}

void TutorialManager::completeTutorial(int n) {
    hideOverlay();
    ProfileManager::getInstance()->setCompleteTutorial(n);
    running_ = -1;
}

void TutorialManager::leaveTutorial() {
    hideOverlay();
    stopTutorial();
}

int TutorialManager::getNumberOfCurrentStep() const {
    const TutorialModel* model = runningModel();
    return model ? model->getNumberOfCurrentStep() : 0;
}

TutorialStep TutorialManager::getCurrentTutorialStep() const {
    const TutorialModel* model = runningModel();
    // A model past its last step has no current step, and asking for it would throw.
    if (!model || model->isEnd())
        return {};
    return model->getCurrentStep();
}

void TutorialManager::setEreaseWithArrow(const engine::Rect& rect) {
    if (layer_)
        layer_->setEreaseWithArrow(rect);
}
