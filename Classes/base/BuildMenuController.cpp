/*
 * Decides what opens over a clicked building and which of its buttons respond. A click reaches
 * open, which moves the tutorial on, closes the previous menu and then goes to the building's
 * content, a build menu or a progress menu, depending on its training job and progress bar. The
 * two menu openers connect the usual listeners outside a tutorial, but during one at most the
 * single button that the current step names, besides closing. closeMenu removes whatever is open
 * and clears its pointer.
 */
#include "base/BuildMenuController.h"

#include "base/BuildMenuProgressView.h"
#include "base/BuildMenuView.h"
#include "base/MapBuildsController.h"
#include "buildings/MapBuildView.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/BuildingLevels.h"
#include "profile/ProgressesManager.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ProgressBar.h"

BuildMenuController::BuildMenuController(MapBuildsController* builds) : builds_(builds) {}

BuildMenuController::~BuildMenuController() {
    // The menus hold a pointer to closeListener_, a member of this object, so they must go before
    // it does.
    closeMenu();
}

bool BuildMenuController::checkHasUpgrading(int buildType) {
    return BuildingLevels::hasNext(buildType);
}

void BuildMenuController::closeMenu() {
    if (buildMenu_) {
        buildMenu_->remove();
        buildMenu_ = nullptr;
    }
    if (progressMenu_) {
        progressMenu_->remove();
        progressMenu_ = nullptr;
    }
}

// Has to run before a menu is built, because the openers read the current step to choose the
// buttons. Tutorials 1, 2, 3 and 5 go to step 2 from whichever step they are at; tutorial 7 goes
// from 1 to 2 and from 4 to 5. Other combinations stay as they are.
void BuildMenuController::advanceTutorial() {
    TutorialManager* tutorials = TutorialManager::getInstance();
    const int tutorial = tutorials->getNumberOfCurrentTutorial();
    const int step = tutorials->getNumberOfCurrentStep();
    if (tutorial == 1 || tutorial == 2 || tutorial == 3 || tutorial == 5 ||
        (tutorial == 7 && step == 1)) {
        tutorials->startTutorial(tutorial, 2);
    } else if (tutorial == 7 && step == 4) {
        tutorials->startTutorial(7, 5);
    }
}

void BuildMenuController::BuildingsClickListener::onCLick(void* type, bool open) {
    // The sender passes the building type as an untyped pointer, which must point to an int.
    owner_->open(*static_cast<int*>(type), open);
}

void BuildMenuController::open(int type, bool open) {
    advanceTutorial();
    MapBuildView* view = builds_->getItemByType(type);
    // Returns before closeMenu, so a type without a view leaves an open menu in place.
    if (view == nullptr)
        return;
    // The openers overwrite the menu pointers without removing what they held, so the old menu has
    // to go first.
    closeMenu();
    const Training* job = TrainingManager::getInstance()->getTrainingByBuildType(type);
    // The caller's wish to go straight to the content holds only while a unit is in training here.
    // A building with another kind of job, or none, falls through to a menu.
    open = open && job != nullptr && job->getTrainingType() == Training::UNIT;
    ITrackedBar* bar = ProgressesManager::getInstance()->getProgressBarByBuildType(type);
    if (open) {
        // Without a listener nothing opens, and the previous menu is already closed.
        if (contentListener_ != nullptr)
            contentListener_->onCLick(static_cast<IMapMenuItem*>(view));
    } else if (bar == nullptr) {
        openBuildMenu(type);
    } else {
        openProgressMenu(type);
    }
}

void BuildMenuController::openBuildMenu(int type) {
    MapBuildView* view = builds_->getItemByType(type);
    buildMenu_ = engine::makeAutoreleased<BuildMenuView>(view);
    // Even a menu a tutorial narrows down closes as any other once the tutorial is over (skipped
    // with the menu open); while it runs, neither back nor a tap beside the menu closes it.
    buildMenu_->setCloseListener(&closeListener_);
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (!tutorials->isNowTutorial()) {
        buildMenu_->setInformationClickListener(informationListener_);
        if (checkHasUpgrading(type))
            buildMenu_->setUpgradeClickListener(upgradeListener_);
        if (type != MapBuildConfig::MINE)
            buildMenu_->setContentClickListener(contentListener_);
        return;
    }
    const TutorialStep step = tutorials->getCurrentTutorialStep();
    // A step that is not about the build menu leaves it with just the close listener.
    if (!step.isBuildMenu())
        return;
    // Refers to the local step, which is why the step is kept in a variable for the rest of the
    // method.
    const std::string& button = step.getBuildMenuBtn();
    if (button == "content") {
        tutorials->setEreaseWithArrow(buildMenu_->getRectOfContent());
        if (type != MapBuildConfig::MINE)
            buildMenu_->setContentClickListener(contentListener_);
    } else if (button == "upgrade") {
        tutorials->setEreaseWithArrow(buildMenu_->getRectOfUpgrade());
        buildMenu_->setUpgradeClickListener(upgradeListener_);
    } else if (button == "info") {
        buildMenu_->setInformationClickListener(informationListener_);
        tutorials->setEreaseWithArrow(buildMenu_->getRectOfInfo());
    }
}

void BuildMenuController::openProgressMenu(int type) {
    MapBuildView* view = builds_->getItemByType(type);
    // The manager hands out the ITrackedBar interface, but the view needs a ProgressBar; with
    // another kind of bar, no menu opens.
    auto* bar = dynamic_cast<ProgressBar*>(
        ProgressesManager::getInstance()->getProgressBarByBuildType(type));
    if (bar == nullptr)
        return;
    progressMenu_ = engine::makeAutoreleased<BuildMenuProgressView>(view, bar);
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (!tutorials->isNowTutorial()) {
        progressMenu_->setCloseListener(&closeListener_);
        progressMenu_->setInstantClickListener(instantListener_);
        progressMenu_->setEndClickListener(endListener_);
        return;
    }
    const std::string button = tutorials->getCurrentTutorialStep().getBuildMenuBtn();
    // The named button gets both the highlight and its listener. Any other name connects neither
    // button.
    if (button == "instant") {
        tutorials->setEreaseWithArrow(progressMenu_->getRectOfInstant());
        progressMenu_->setInstantClickListener(instantListener_);
    } else if (button == "end") {
        tutorials->setEreaseWithArrow(progressMenu_->getRectOfEnd());
        progressMenu_->setEndClickListener(endListener_);
    }
    // Reached only in a tutorial, whatever the button's name, as the usual case has returned above
    // with its own close listener set.
    progressMenu_->setCloseListener(&closeListener_);
}
