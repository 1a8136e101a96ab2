// The battle's helpers for the player: the forecast panel on the deployment window and the
// battle speed button beside the pause button.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

// "battle/forecast_panel.png", "battle/forecast_bar_back.png", "battle/forecast_bar.png",
// "battle/speed_x1.png" and "battle/speed_x2.png".
std::vector<Picture> battleToolsPictures();

}  // namespace assetgen
