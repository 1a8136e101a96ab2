#include "PictureTable.h"

#include "IconPictures.h"
#include "SplashPictures.h"
#include "WindowPictures.h"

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
        {"windows/confirm_background.png", 440, 250, drawConfirmBackground},
        {"windows/confirm_title.png", 300, 64, drawConfirmTitle},
        {"windows/confirm_yes_btn.png", 190, 70, drawConfirmYesButton},
        {"windows/confirm_no_btn.png", 60, 60, drawConfirmNoButton},
        {"progressbar_back.png", 160, 26, drawProgressBarBack},
        {"progressbar.png", 152, 18, drawProgressBarFill},
        {"buildings_bar/upgrade2_progressbar.png", 30, 30, drawUpgradeBarIcon},
        {"tutor/btn.png", 140, 60, drawTutorialSkipButton},
        {"tutor/tutor_arrow.png", 80, 80, drawTutorialArrow},
        {"tutor/tutor_man.png", 200, 250, drawTutorialMan},
    };
}

}  // namespace assetgen
