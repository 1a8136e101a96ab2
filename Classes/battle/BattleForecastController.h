// Keeps the deployment window's forecast in step with the arrangement: a new forecast after
// every drop on the player's grid, its tally shown on the panel every frame.
#pragma once

#include <memory>

#include "battle/BattleForecast.h"

class BattleForecastView;
class LevelArmyMenuView;
class LevelModel;

class BattleForecastController {
public:
    // Puts the panel on the window and forecasts the arrangement shown. The model and the
    // window are borrowed and outlive the controller; `runs` and `threads` as BattleForecast.
    BattleForecastController(const LevelModel& model, LevelArmyMenuView& menu,
                             int runs = BattleForecast::kRuns, int threads = 0);

    // Shows the tally so far (game thread, once a frame).
    void update();

    const BattleForecast& getForecast() const { return *forecast_; }
    BattleForecastView* getView() const { return view_; }

private:
    // Writes the grids' cells into the units, as the start button does, and forecasts them.
    void arrangementChanged();

    const LevelModel& model_;
    LevelArmyMenuView& menu_;
    BattleForecastView* view_;
    std::unique_ptr<BattleForecast> forecast_;
};
