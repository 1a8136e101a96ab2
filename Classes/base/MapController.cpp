/*
 * Runs the base map: it makes the background, the strip, the window controllers and the tap menu,
 * and joins them through listeners. A tap on a building reaches buildingTapped, which opens the
 * menu; the menu's buttons lead on to openWindow or, for a running job, to askAboutBar and its
 * confirmation window. update() drives the buildings every frame and, at intervals, poll(), which
 * hangs bars on jobs and may start the barracks tutorial. setWindowOpen() keeps the strip's
 * dragging and noWindow_ in step as windows come and go.
 */
#include "base/MapController.h"

#include "base/BaseAnalytics.h"
#include "base/BuildMenuController.h"
#include "base/BuildMenuProgressView.h"
#include "base/LevelUpView.h"
#include "base/MapBackgroundView.h"
#include "base/MapBuildsController.h"
#include "base/MapMenuList.h"
#include "base/ShowShopView.h"
#include "buildings/BarracksController.h"
#include "buildings/BuildingUpgrade.h"
#include "buildings/IMapMenuItem.h"
#include "buildings/LabController.h"
#include "buildings/MineBuildController.h"
#include "buildings/RallyController.h"
#include "buildings/ShopController.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/UpgradeBuildModel.h"
#include "engine/core/Clock.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/ProgressBar.h"

namespace {

constexpr int kBarracksIdleTutorial = 7;

// Null means the kind has no event, and buildingTapped then logs nothing.
const char* tapEvent(int type) {
    switch (type) {
        case MapBuildConfig::BARRACKS:
            return "BarrackTap";
        case MapBuildConfig::RALLY:
            return "RallyTap";
        case MapBuildConfig::MINE:
            return "MineTap";
        case MapBuildConfig::SHOP:
            return "ShopTap";
        case MapBuildConfig::LAB:
            return "LabTap";
        default:
            return nullptr;
    }
}

// The pointer must have been an IMapMenuItem* when it was turned into void*. The cast back adjusts
// nothing, so one made from a view with several bases could point at the wrong part of it.
int typeOfView(void* view) {
    return static_cast<IMapMenuItem*>(view)->getType();
}

}  // namespace

MapController::MapController(engine::Layer* layer) : layer_(layer) {
    background_ = engine::makeAutoreleased<MapBackgroundView>(layer_);
    // Comes before the listener loop and the menu below: the mine's controller lives inside
    // builds_, and the menu is handed a plain pointer to it.
    builds_ = std::make_unique<MapBuildsController>(layer_);
    builds_->setOnItemClickListener(&buildingsClickListener_);

    controllers_[MapBuildConfig::BARRACKS] = std::make_unique<BarracksController>(layer_);
    controllers_[MapBuildConfig::SHOP] = std::make_unique<ShopController>(layer_);
    controllers_[MapBuildConfig::LAB] = std::make_unique<LabController>(layer_);
    controllers_[MapBuildConfig::RALLY] = std::make_unique<RallyController>(layer_);
    // All five controllers report to the same two listeners, so opening any of their windows or
    // changing a building is handled in one place.
    for (MappesControllers* controller :
         {getController(MapBuildConfig::BARRACKS), getController(MapBuildConfig::SHOP),
          getController(MapBuildConfig::LAB), getController(MapBuildConfig::RALLY),
          getController(MapBuildConfig::MINE)}) {
        controller->setShowHideListener(&showHideListener_);
        controller->setBuildsNeedUpdateListener(&needBuildsUpdateListener_);
    }

    buildMenu_ = std::make_unique<BuildMenuController>(builds_.get());
    buildMenu_->setInformationClickListener(&informationListener_);
    buildMenu_->setUpgradeClickListener(&upgradeListener_);
    buildMenu_->setContentClickListener(&contentListener_);
    buildMenu_->setEndProgressClickListener(&endProgressListener_);
    buildMenu_->setInstantProgressClickListener(&instantProgressListener_);

    ProfileManager::getInstance()->setNeedUpdateListener(
        [this] { needBuildsUpdateListener_.onCLick(nullptr); });

    showShopView_ = engine::makeAutoreleased<ShowShopView>(layer_);
    // The downcast holds because the SHOP entry was filled with a ShopController above.
    showShopView_->setShopController(
        static_cast<ShopController*>(getController(MapBuildConfig::SHOP)));
    showShopView_->setWindowOpenCheck([this] { return isModalOpen(); });
}

// The menu holds a plain pointer to builds_, so it goes first and builds_ only after it.
MapController::~MapController() {
    buildMenu_.reset();
    controllers_.clear();
    builds_.reset();
    background_->remove();
    showShopView_->remove();
}

// The mine is looked up apart because builds_ owns its controller. An unknown kind gives null,
// which openWindow checks for.
MappesControllers* MapController::getController(int buildType) const {
    if (buildType == MapBuildConfig::MINE)
        return builds_->getMineController();
    const auto found = controllers_.find(buildType);
    return found != controllers_.end() ? found->second.get() : nullptr;
}

void MapController::update(float dt) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    // Repeated every frame while this step lasts, so the strip is held at its end.
    if (tutorials->getNumberOfCurrentTutorial() == 5 && tutorials->getNumberOfCurrentStep() == 1)
        builds_->getMenuListView()->goToEnd();
    builds_->update(dt);
    pollElapsed_ += dt;
    if (pollElapsed_ < pollPeriod_)
        return;
    // Set to zero rather than lowered by the period: one long frame brings one poll, not several
    // to catch up.
    pollElapsed_ = 0;
    poll();
}

// The result tells poll() whether the job counts as occupying its building. A job that has its
// bar, or is closed, answers true with nothing more to do.
bool MapController::hangBar(Training* training) {
    if (training->isHasBar() || training->isClose())
        return true;
    const int64_t left = training->getSecondsLeft(engine::clock().wallSeconds());
    // With a second or less to go the job gets no bar and does not count as busy.
    if (left <= 1)
        return false;
    // Set before the bar is made and kept even when addProgress returns null, so a strip without
    // that building is not tried again at every poll.
    training->setHasBar(true);
    // The bar wants the time already spent: a job of 60 seconds with 45 left starts at 15.
    const float delay = training->getDelay();
    ProgressBar* bar =
        builds_->addProgress(training, training->getUnitId(), training->getBuildType(), delay,
                             delay - static_cast<float>(left));
    if (bar != nullptr)
        bar->setBarClickListener([this](ProgressBar* tapped) { barClick(tapped); });
    return true;
}

void MapController::poll() {
    bool barracksBusy = false;
    TrainingManager* jobs = TrainingManager::getInstance();
    Profile::List<Training>& units = jobs->getUnitTrainings();
    // Only the head of the unit queue gets a bar; the soldiers behind it wait for their turn.
    if (!units.empty()) {
        Training* head = units.front().get();
        barracksBusy = hangBar(head) && head->getBuildType() == MapBuildConfig::BARRACKS;
    }
    for (const auto& upgrade : jobs->getBuildTrainings()) {
        // hangBar must stand first in the condition. After the kind test it would be skipped for
        // other buildings, and their upgrades would get no bar.
        if (hangBar(upgrade.get()) && upgrade->getBuildType() == MapBuildConfig::BARRACKS)
            barracksBusy = true;
    }

    // The barracks tutorial waits for an idle barracks after the first level-up, for the screen
    // to be free of windows and for the player to have what its upgrade and instant finish
    // cost; without that tutorial in the file the strip is left where the player put it.
    TutorialManager* tutorials = TutorialManager::getInstance();
    ProfileManager* profile = ProfileManager::getInstance();
    // The cheap tests on the profile and the tutorial state come first; the walk over the layer's
    // children and the price look-up run only when those pass.
    if (profile->getProfile()->getLevel() > 1 &&
        !profile->isCompliteTutorial(kBarracksIdleTutorial) && !tutorials->isNowTutorial() &&
        !barracksBusy && !levelUpShown() && !isModalOpen() &&
        !ConfirmationWindow::hasWindowOnScreen() && canPayBarracksUpgrade() &&
        tutorials->getTutorialCount() >= kBarracksIdleTutorial) {
        builds_->getMenuListView()->goToStart();
        tutorials->startTutorial(kBarracksIdleTutorial, 1);
    }
}

// False when there is no next level or it is still locked. Both prices must be covered, and an
// exact amount is enough: 500 coins pay a cost of 500.
bool MapController::canPayBarracksUpgrade() {
    const UpgradeBuildModel* next = BuildingUpgrade::nextLevel(MapBuildConfig::BARRACKS);
    const ProfileManager* profile = ProfileManager::getInstance();
    return next != nullptr && BuildingUpgrade::isUnlocked(*next) &&
           profile->getCoins() >= next->getCost() &&
           profile->getDiamonds() >= next->getDiamondsCost();
}

// True holds the tutorial back. That is so in two cases: the profile's notify flag is not set, or
// a LevelUpView is still among the layer's children.
bool MapController::levelUpShown() const {
    // The level-up notice stands above the tutorial's overlay: the tutorial waits until it has
    // been shown and closed.
    if (!ProfileManager::getInstance()->isLevelNotify())
        return true;
    for (const auto& child : layer_->getChildren()) {
        if (dynamic_cast<const LevelUpView*>(child.get()))
            return true;
    }
    return false;
}

void MapController::buildingTapped(int type) {
    // The coin click and the event come before the window test, so an open window stops only the
    // sound and the menu.
    if (type == MapBuildConfig::MINE)
        builds_->getMineController()->getOnCoinClickListener()->onCLick(nullptr);
    if (const char* event = tapEvent(type))
        BaseAnalytics::logEvent(event);
    if (isModalOpen())
        return;
    SoundManager::getInstance()->playSound("btn_click");
    // The menu receives the address of this call's own parameter, which is valid only until the
    // call returns.
    buildMenu_->getBuildClickListener()->onCLick(&type, true);
}

// The menu's three window buttons differ only in the method they pass, such as show or showInfo,
// and share this path. The menu closes even when the kind has no controller, but stays as it is
// when a window is already open.
void MapController::openWindow(void* view, void (MappesControllers::*open)()) {
    if (isModalOpen())
        return;
    if (MappesControllers* controller = getController(typeOfView(view)))
        (controller->*open)();
    buildMenu_->closeMenu();
}

void MapController::askAboutBar(void* view, bool instant) {
    // One question at a time: a second tap while a confirmation is up changes nothing.
    if (ConfirmationWindow::hasWindowOnScreen())
        return;
    showHideListener_.show();
    // Null when no bar is registered for this kind. The window then gets no question text here,
    // and both confirm handlers test for null before they use the bar.
    auto* bar = dynamic_cast<ProgressBar*>(
        ProgressesManager::getInstance()->getProgressBarByBuildType(typeOfView(view)));
    ConfirmationWindow* window = ConfirmationWindow::create(layer_, bar);
    if (bar != nullptr && bar->getTraining() != nullptr)
        window->setQuestion(barQuestion(*bar, instant));
    // The answer's buttons stay off the menu button just tapped.
    if (const BuildMenuProgressView* menu = buildMenu_->getProgressMenu())
        window->keepClearOf(instant ? menu->getRectOfInstant() : menu->getRectOfEnd());
    if (instant)
        window->setOnConfirmClickListenerBar(
            [this](ProgressBar* confirmed) { confirmationProgressInstant(confirmed); });
    else
        window->setOnConfirmClickListenerBar(
            [this](ProgressBar* confirmed) { confirmationProgressEnd(confirmed); });
    window->setOnCloseClickListener([this] { confirmationClose(); });
}

// Without `instant` the bar must have a training, which is read unchecked here; askAboutBar tests
// for it before calling. The number goes in as text: 3 diamonds are passed as "3".
std::string MapController::barQuestion(const ProgressBar& bar, bool instant) {
    if (instant)
        return ResourceManager::getInstance()->getString(Resources::STRING_CONFIRM_FINISH_NOW,
                                                         {std::to_string(bar.getNeededDaemonds())});
    const Training& job = *bar.getTraining();
    return ResourceManager::getInstance()->getString(job.getTrainingType() == Training::UNIT
                                                         ? Resources::STRING_CONFIRM_CANCEL_TRAINING
                                                         : Resources::STRING_CONFIRM_CANCEL_UPGRADE,
                                                     {std::to_string(job.getRefundCoins())});
}

void MapController::confirmationProgressInstant(ProgressBar* bar) {
    // Tutorial 3 follows the instant finish that ends tutorial 2, not any finish after a skip.
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->getNumberOfCurrentTutorial() == 2) {
        tutorials->completeTutorial(2);
        if (!ProfileManager::getInstance()->isCompliteTutorial(3))
            tutorials->startTutorial(3, 1);
    }
    // The number is read again, since the block above may have started another tutorial. Step 7
    // follows step 6, which the instant button set when it was tapped.
    if (tutorials->getNumberOfCurrentTutorial() == 7)
        tutorials->startTutorial(7, 7);
    if (bar != nullptr) {
        bar->perfomeEnd();
        // The finished job is applied now, so the building shows its new level at once.
        TrainingManager::getInstance()->update();
        builds_->updateAllBuildings();
    }
    buildMenu_->closeMenu();
}

// The menu closes even without a bar, since the job it was opened for may be gone.
void MapController::confirmationProgressEnd(ProgressBar* bar) {
    if (bar != nullptr)
        bar->close();
    buildMenu_->closeMenu();
}

void MapController::confirmationClose() {
    showHideListener_.hide();
}

// A tap on a bar opens the same menu as a tap on its building, found through the kind that
// addProgress stored in the bar.
void MapController::barClick(ProgressBar* bar) {
    if (isModalOpen())
        return;
    int type = bar->getBuildType();
    buildMenu_->getBuildClickListener()->onCLick(&type, false);
}

// The two settings belong together: while a window is open the strip must not follow a drag meant
// for the window.
void MapController::setWindowOpen(bool open) {
    builds_->getMenuListView()->setMoving(!open);
    noWindow_ = !open;
}

// The argument is the address of an int holding the building kind, not a view as in the menu
// listeners below.
void MapController::BuildingsClickListener::onCLick(void* type) {
    owner_->buildingTapped(*static_cast<int*>(type));
}

void MapController::ContentBuildClickListener::onCLick(void* view) {
    owner_->openWindow(view, &MappesControllers::show);
}

void MapController::UpgradeBuildClickListener::onCLick(void* view) {
    owner_->openWindow(view, &MappesControllers::showUpgrade);
}

void MapController::InformationBuildClickListener::onCLick(void* view) {
    owner_->openWindow(view, &MappesControllers::showInfo);
}

void MapController::InstantProgressClickListener::onCLick(void* view) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    // Tutorial 2 moves on only from step 2, while tutorial 7 goes to step 6 from whatever step it
    // is at. The step changes before the question appears, so the tutorial is already at the
    // confirmation.
    if (tutorials->getNumberOfCurrentTutorial() == 2 && tutorials->getNumberOfCurrentStep() == 2)
        tutorials->startTutorial(2, 3);
    else if (tutorials->getNumberOfCurrentTutorial() == 7)
        tutorials->startTutorial(7, 6);
    owner_->askAboutBar(view, true);
}

// Cancelling a job moves no tutorial on, unlike the instant finish.
void MapController::EndProgressClickListener::onCLick(void* view) {
    owner_->askAboutBar(view, false);
}

void MapController::ShowHideListener::show() {
    owner_->setWindowOpen(true);
}

void MapController::ShowHideListener::hide() {
    owner_->setWindowOpen(false);
}

// The argument is ignored, which lets the profile's callback in the constructor pass null.
void MapController::NeedBuildsUpdateListener::onCLick(void*) {
    owner_->builds_->getMineController()->updateMine();
    owner_->builds_->updateAllBuildings();
}
