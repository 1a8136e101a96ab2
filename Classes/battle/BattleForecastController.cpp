/*
 * Ties the deployment grids to the background forecast: a change on the player's grid writes both
 * grids' cells into the model, captures it and restarts the fights, while update() only copies the
 * latest tally to the panel.
 */
#include "battle/BattleForecastController.h"

#include "battle/BattleForecastView.h"
#include "battle/LevelArmyMenuView.h"
#include "engine/scene/Director.h"

namespace {

// Below the start and exit buttons, between the two grids' windows.
constexpr float kPanelY = 64;

}  // namespace

BattleForecastController::BattleForecastController(const LevelModel& model, LevelArmyMenuView& menu,
                                                   int runs, int threads)
    : model_(model),
      menu_(menu),
      view_(BattleForecastView::create()),
      forecast_(std::make_unique<BattleForecast>(runs, threads)) {
    view_->setPosition(engine::Director::instance().getVisibleSize().width / 2, kPanelY);
    menu_.addChild(view_, 4);
    menu_.getUserGrid()->setChangeListener([this] { arrangementChanged(); });
    // The listener reports only later changes, so the opening arrangement is forecast here.
    arrangementChanged();
}

void BattleForecastController::update() {
    view_->show(forecast_->getTally());
}

void BattleForecastController::arrangementChanged() {
    // capture() reads the cells from the units, so both grids must be written back first or the
    // forecast would use the old places.
    menu_.getUserGrid()->writeBack();
    menu_.getEnemyGrid()->writeBack();
    forecast_->start(BattleForecastSetup::capture(model_));
    update();
}
