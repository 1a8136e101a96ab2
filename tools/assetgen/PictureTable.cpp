#include "PictureTable.h"

#include "IconPictures.h"
#include "SplashPictures.h"

namespace assetgen {

std::vector<Picture> pictureTable() {
    return {
        {"load/bg.png", 960, 540, drawLoadingBackground},
        {"splash/background.png", 960, 540, drawTitleBackground},
        {"splash/logo.png", 680, 230, drawTitleLogo},
        {"splash/play_btn.png", 300, 110, drawPlayButton},
        {"icons/coin.png", 56, 56, drawCoinIcon},
        {"icons/diamond.png", 56, 56, drawDiamondIcon},
        {"icons/star.png", 56, 56, drawStarIcon},
    };
}

}  // namespace assetgen
