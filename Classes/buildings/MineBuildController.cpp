/*
 * Runs the mine: shows a coin when something has been earned, pays it out on a tap, and opens and
 * closes the upgrade and information windows. Earnings are not accumulated but worked out from the
 * wall-clock seconds since startTime_, a copy of the profile's value that must be read again after
 * each reset. update() decides when the coin appears and collect() pays through collectDue().
 * mine_ may be null, so its users check it first.
 */
#include "buildings/MineBuildController.h"

#include <algorithm>

#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/GetCoinAnimation.h"
#include "buildings/MineBuildView.h"
#include "buildings/MineInformationView.h"
#include "buildings/MineUpgradeView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"
#include "catalogue/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "profile/ProfileManager.h"
#include "services/SoundManager.h"

namespace {

constexpr float kSecondsPerHour = 3600;

int64_t now() {
    return engine::clock().wallSeconds();
}

}  // namespace

MineBuildController::MineBuildController(engine::Layer* layer) : layer_(layer) {
    ProfileManager* profile = ProfileManager::getInstance();
    const int levelId = profile->getProfile()->getBuildId(MapBuildConfig::MINE);
    // The picture's name ends in the level id, so it differs from level to level.
    view_ = engine::makeAutoreleased<MineBuildView>(
        MapBuildConfig::MINE,
        std::string(Resources::MINE_BUILDINGS_NAME) + std::to_string(levelId));
    view_->setOnCoinClickListener(&coinListener_);
    updateMine();
    startTime_ = profile->getMineStartTime();
}

MineBuildController::~MineBuildController() {
    // The node tree may keep the view longer than this controller, whose member the listener is.
    if (view_)
        view_->setOnCoinClickListener(nullptr);
}

float MineBuildController::dueCoins(const Mine& mine, int64_t startTime, int64_t now) {
    // The rate is hourly: 1800 coins an hour over 10 seconds gives 1800 / 3600 * 10 = 5.
    // Converting to float first keeps rates below 3600 from dividing to zero.
    const float due = static_cast<float>(mine.getEarningCoins()) / kSecondsPerHour *
                      static_cast<float>(now - startTime);
    // A start time later than now would give a negative sum; it counts as nothing due.
    return std::max(0.0f, due);
}

int MineBuildController::collectableCoins(const Mine& mine, int64_t startTime, int64_t now) {
    // The cap applies before the fraction is dropped: with a limit of 500, 730.9 due gives 500 and
    // 5.9 gives 5. A negative limit counts as 0.
    const float limit = static_cast<float>(std::max(0, mine.getMaxCoins()));
    return static_cast<int>(std::min(dueCoins(mine, startTime, now), limit));
}

void MineBuildController::updateMine() {
    // The cast relies on the records of this kind being Mine objects; null stays null.
    mine_ = static_cast<const Mine*>(BuildingUpgrade::currentLevel(MapBuildConfig::MINE));
}

void MineBuildController::update(float dt) {
    checkElapsed_ += dt;
    // The earnings are checked once per period rather than on every frame.
    if (checkElapsed_ < checkPeriod_)
        return;
    checkElapsed_ = 0;
    if (mine_ == nullptr)
        return;
    const int64_t time = now();
    // A wall clock set back before the last collection: the mine earns again from now on
    // instead of idling until the old time comes back.
    if (time < startTime_) {
        engine::log("Wall clock is before the mine's last collection; restarting it from now");
        ProfileManager::getInstance()->setMineStartTime();
        // The copy must follow the profile, or the next check would find the clock behind again
        // and restart once more.
        startTime_ = ProfileManager::getInstance()->getMineStartTime();
    }
    // A whole coin must be due, and a coin already showing is not added twice.
    if (dueCoins(*mine_, startTime_, time) >= 1 && !view_->hasCoin())
        view_->showCoin();
}

int MineBuildController::collectDue(const Mine& mine, int64_t startTime) {
    const int amount = collectableCoins(mine, startTime, now());
    // Returning before the reset lets a fraction below one coin go on growing.
    if (amount <= 0)
        return 0;
    ProfileManager* profile = ProfileManager::getInstance();
    // The amount is already fixed, so the reset cannot reduce it. The fraction is given up: 5.9
    // due pays 5 and starts again from nothing.
    profile->setMineStartTime();
    profile->addCoins(amount);
    profile->addExp(mine.getExperience());
    return amount;
}

void MineBuildController::collect() {
    if (!view_->hasCoin())
        return;
    // Hidden whatever follows, so that update() can show a coin again later.
    view_->hideCoin();
    if (mine_ == nullptr)
        return;
    const int amount = collectDue(*mine_, startTime_);
    // Nothing due (the clock went back since the coin showed): nothing to collect or reward.
    if (amount <= 0)
        return;
    SoundManager::getInstance()->playSound("coin");
    // Without this the seconds just paid for would be counted again at the next collection.
    startTime_ = ProfileManager::getInstance()->getMineStartTime();
    engine::makeAutoreleased<GetCoinAnimation>(view_.get(), view_->getCointPosition(), amount);
}

void MineBuildController::showUpgrade() {
    auto* next = static_cast<Mine*>(BuildingUpgrade::nextLevel(MapBuildConfig::MINE));
    if (next == nullptr)
        return;
    // Told only once a window is certain to open, so that it pairs with the windowHidden() in
    // closeWindows().
    windowShown();
    upgradeView_ = engine::makeAutoreleased<MineUpgradeView>(layer_, next);
    // The window is handed pointers to members of this controller, which must therefore outlive
    // it.
    upgradeView_->setCloseClickListener(&closeListener_);
    upgradeView_->setOnInstantClickListener(&instantListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    BuildingWindows::logEvent("Mine", "Upgrade");
}

void MineBuildController::showInfo() {
    if (mine_ == nullptr)
        return;
    windowShown();
    informationView_ = engine::makeAutoreleased<MineInformationView>(layer_, mine_);
    informationView_->setCloseClickListener(&closeListener_);
    BuildingWindows::logEvent("Mine", "Info");
}

void MineBuildController::upgrade(const Mine* level) {
    if (level == nullptr)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::startTimed(MapBuildConfig::MINE, *level, layer_);
    // A locked level leaves the window open; any other result closes it.
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    closeWindows();
}

void MineBuildController::instant(const Mine* level) {
    if (level == nullptr)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::finishInstant(MapBuildConfig::MINE, *level, layer_);
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    // Only a finished upgrade changes the level: mine_ must then be read again so that earnings
    // use the new rate and cap.
    if (result == BuildingUpgrade::Result::DONE) {
        updateMine();
        redrawMap();
    }
    closeWindows();
}

void MineBuildController::closeWindows() {
    // The braces are evaluated in full before the loop starts, so both windows are gone before the
    // map is first told. With only the upgrade window open the values are true and false, giving
    // one windowHidden().
    for (const bool removed : {BuildingWindows::removeWindow(upgradeView_),
                               BuildingWindows::removeWindow(informationView_)}) {
        if (removed)
            windowHidden();
    }
}

void MineBuildController::OnCoinClickListener::onCLick(void*) {
    owner_->collect();
}

void MineBuildController::UpgradeClickListener::onCLick(void* level) {
    // A void pointer must go back to the type it was made from, here taken to be
    // UpgradeBuildModel, before the step down to Mine; a direct cast could give a wrong address.
    owner_->upgrade(static_cast<const Mine*>(static_cast<UpgradeBuildModel*>(level)));
}

void MineBuildController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Mine*>(static_cast<UpgradeBuildModel*>(level)));
}

// Serves both windows, since closeWindows() removes whichever is open.
void MineBuildController::CloseInfoClickListener::onCLick(void*) {
    owner_->closeWindows();
}
