/*
 * Joins the map, the status bar and the profile: it builds the views, lines them up, and lets the
 * profile push new coin, diamond and experience values into them. Each frame is passed on to the
 * map first, then to the coins and experience views; the diamond view changes only when the
 * profile reports a value.
 */
#include "base/MainController.h"

#include "base/MapController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "ui/CoinsView.h"
#include "ui/DiamondView.h"
#include "ui/UserExpView.h"

namespace {

constexpr float kTopMargin = 5;

}  // namespace

MainController::MainController(engine::Layer* layer) {
    mapController_ = std::make_unique<MapController>(layer);
    coinsView_ = engine::makeAutoreleased<CoinsView>(layer);
    userExpView_ = engine::makeAutoreleased<UserExpView>(layer);
    diamondView_ = engine::makeAutoreleased<DiamondView>(layer);
    layOutStatusBar();

    ProfileManager* profile = ProfileManager::getInstance();
    // The callbacks hold plain pointers; the RefPtr members keep the views alive until the
    // destructor has made the profile forget them.
    profile->setChangeCoinsListener(
        [coins = coinsView_.get()](int count) { coins->changeCoins(count); });
    profile->setChangeDaemondListener(
        [diamonds = diamondView_.get()](int count) { diamonds->changeDeamonds(count); });
    profile->setChangeUserExpListener([user = userExpView_.get()](int exp, int level, int needed) {
        user->changeUserExp(exp, level, needed);
    });
}

MainController::~MainController() {
    // The profile's listeners point at the views and the map going now.
    ProfileManager::forgetListeners();
    mapController_.reset();
    coinsView_->remove();
    userExpView_->remove();
    diamondView_->remove();
}

void MainController::layOutStatusBar() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The badge's top ends 5 below the screen's top: with a height of 640 and a badge of 50, y is
    // 610.
    const float y =
        visible.height - userExpView_->getBadge()->getContentSize().height / 2 - kTopMargin;
    userExpView_->setPosition(visible.width / 100, y);
    coinsView_->setPosition(coinsView_->getPositionX(), y);
    // Uses the coins view's x and width, so that view must be placed first.
    diamondView_->setPosition(coinsView_->getPositionX() + coinsView_->getContentSize().width +
                                  diamondView_->getContentSize().width / 2,
                              y);
}

void MainController::update(float dt) {
    mapController_->update(dt);
    coinsView_->update(dt);
    userExpView_->update(dt);
}
