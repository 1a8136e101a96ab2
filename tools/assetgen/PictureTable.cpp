/*
 * Gathers every picture to be generated into one list, where a row gives the output path, the
 * width and height in pixels and the function that draws it. Rows for the shared and smaller
 * screens are written out here, and the larger screens supply tables of their own, which are added
 * behind them in a fixed order. Nothing is drawn while the list is built: a row only holds its
 * drawing function, to be called later with a cairo context and the bounds to fill.
 */
#include "PictureTable.h"

#include "AppIconPictures.h"
#include "BarracksPictures.h"
#include "BasePictures.h"
#include "BattleHudPictures.h"
#include "BattleToolsPictures.h"
#include "BattlefieldPictures.h"
#include "CampaignPictures.h"
#include "DeploymentPictures.h"
#include "IconPictures.h"
#include "LabPictures.h"
#include "PowerPictures.h"
#include "RallyPictures.h"
#include "ResultPictures.h"
#include "SettingsPictures.h"
#include "ShopPictures.h"
#include "SplashPictures.h"
#include "UnitPictures.h"
#include "UpgradePictures.h"
#include "WindowPictures.h"

#include <iterator>

namespace assetgen {

namespace {

// Adds one screen's rows behind those already in the table and keeps their order; an empty screen
// adds nothing. Taking `screen` by value lets the function empty it freely: the calls below pass
// temporaries, so no caller loses a table it still needs. It also keeps the inserted range
// separate from `table`, which a range insert into the same vector requires.
void append(std::vector<Picture>& table, std::vector<Picture> screen) {
    // The move iterators hand over each row's contents, such as its path string, instead of
    // copying them. The rows left in `screen` are then empty shells that go away with the
    // parameter.
    table.insert(table.end(), std::make_move_iterator(screen.begin()),
                 std::make_move_iterator(screen.end()));
}

}  // namespace

// Builds a new list on each call and gives it to the caller, so changing the result affects no one
// else. A new picture needs a row either here or in its screen's own table; a new screen table
// also needs an append line below. Paths are not compared, so a path that stands in two tables
// stays in the list twice.
std::vector<Picture> pictureTable() {
    // A plain function name serves a picture with a single look. A call such as
    // powerButton(PowerIcon::flag, true) runs now and returns the drawing function for that
    // variant, so one drawing routine covers several files. Sizes that belong together must change
    // together: the 240 by 20 battle bar leaves 5 pixels on every side when centred on its 250 by
    // 30 background, and the 152 by 18 progress bar leaves 4 on its 160 by 26 one. In the rally
    // icons an extra "r" before the unit's name marks the enemy side.
    std::vector<Picture> table = {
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
        {"battle/battle_vs.png", 120, 84, drawVersusEmblem},
        {"battle/battle_bar_user_background.png", 250, 30, drawPlayerBarBackground},
        {"battle/battle_bar_user.png", 240, 20, drawPlayerBarFill},
        {"battle/battle_bar_enemy_background.png", 250, 30, drawEnemyBarBackground},
        {"battle/battle_bar_enemy.png", 240, 20, drawEnemyBarFill},
        {"battle/battle_energy_bar_background.png", 170, 30, drawEnergyBarBackground},
        {"battle/battle_energy_bar.png", 160, 20, drawEnergyBarFill},
        {"battle/battle_energy_image.png", 44, 44, drawEnergyIcon},
        {"battle/battle_powers_energy_on.png", 76, 40, powerEnergyTag(true)},
        {"battle/battle_powers_energy_off.png", 76, 40, powerEnergyTag(false)},
        {"battle/battle_btn.png", 170, 58, drawBattleActionButton},
        {"battle/battle_exit_btn.png", 170, 58, drawBattleExitButton},
        {"pause_btn.png", 56, 56, drawPauseButton},
        {"battle/power_reinforcement_off.png", 84, 84,
         powerButton(PowerIcon::reinforcement, false)},
        {"battle/power_reinforcement_on.png", 84, 84, powerButton(PowerIcon::reinforcement, true)},
        {"battle/power_flag_off.png", 84, 84, powerButton(PowerIcon::flag, false)},
        {"battle/power_flag_on.png", 84, 84, powerButton(PowerIcon::flag, true)},
        {"battle/power_airstrike_off.png", 84, 84, powerButton(PowerIcon::airstrike, false)},
        {"battle/power_airstrike_on.png", 84, 84, powerButton(PowerIcon::airstrike, true)},
        {"bars/health_back.png", 64, 10, drawHealthBack},
        {"bars/health_green.png", 64, 10, healthFill(false)},
        {"bars/health_red.png", 64, 10, healthFill(true)},
        {"level/battle_background_1.png", 1440, 720, battlefield(Terrain::meadow)},
        {"level/battle_background_2.png", 1440, 720, battlefield(Terrain::steppe)},
        {"battle/battle_grid_window.png", 356, 296, drawDeploymentWindow},
        {"battle/battle_grid_title.png", 260, 50, drawDeploymentTitle},
        {"level/grid_off.png", 64, 64, deploymentCell(false)},
        {"level/grid_on.png", 64, 64, deploymentCell(true)},
        {"unit_image/rally_marine.png", 56, 56, unitIcon(UnitKind::rifleman, Side::player)},
        {"unit_image/rally_comando.png", 56, 56, unitIcon(UnitKind::commando, Side::player)},
        {"unit_image/rally_sniper.png", 56, 56, unitIcon(UnitKind::sniper, Side::player)},
        {"unit_image/rally_medic.png", 56, 56, unitIcon(UnitKind::medic, Side::player)},
        {"unit_image/rally_mortar.png", 56, 56, unitIcon(UnitKind::mortar, Side::player)},
        {"unit_image/rally_sapper.png", 56, 56, unitIcon(UnitKind::sapper, Side::player)},
        {"unit_image/rally_surgeon.png", 56, 56, unitIcon(UnitKind::surgeon, Side::player)},
        {"unit_image/rally_cannon.png", 56, 56, unitIcon(UnitKind::cannon, Side::player)},
        {"unit_image/rally_rmarine.png", 56, 56, unitIcon(UnitKind::rifleman, Side::enemy)},
        {"unit_image/rally_rcomando.png", 56, 56, unitIcon(UnitKind::commando, Side::enemy)},
        {"unit_image/rally_rsniper.png", 56, 56, unitIcon(UnitKind::sniper, Side::enemy)},
        {"unit_image/rally_rmedic.png", 56, 56, unitIcon(UnitKind::medic, Side::enemy)},
        {"unit_image/rally_rmortar.png", 56, 56, unitIcon(UnitKind::mortar, Side::enemy)},
        {"unit_image/rally_rsapper.png", 56, 56, unitIcon(UnitKind::sapper, Side::enemy)},
        {"battle/battle_level_win_gun1.png", 320, 200, resultGun(false, false)},
        {"battle/battle_level_win_gun2.png", 320, 200, resultGun(true, false)},
        {"battle/battle_level_lose_gun1.png", 320, 200, resultGun(false, true)},
        {"battle/battle_level_lose_gun2.png", 320, 200, resultGun(true, true)},
        {"battle/battle_level_win_title.png", 380, 120, resultTitle(false)},
        {"battle/battle_level_lose_title.png", 380, 120, resultTitle(true)},
        {"battle/battle_level_win_star1.png", 96, 96, drawResultStar},
        {"battle/battle_level_win_star2.png", 96, 96, drawResultStar},
        {"battle/battle_level_win_star3.png", 96, 96, drawResultStar},
        {"battle/battle_level_star_slot.png", 96, 96, drawResultStarSlot},
        {"battle/battle_level_lose_head.png", 130, 130, drawDefeatHead},
        {"battle/battle_continue_btn.png", 230, 64, drawResultContinueButton},
    };
    // The screens that keep their own tables, one line each.
    append(table, basePictures());
    // Each append may move the table to new memory, so no reference or iterator to a row may be
    // kept from one of these lines to the next.
    append(table, campaignPictures());
    append(table, labPictures());
    append(table, shopPictures());
    append(table, powerPictures());
    append(table, upgradePictures());
    append(table, barracksPictures());
    append(table, rallyPictures());
    append(table, battleToolsPictures());
    append(table, appIconPictures());
    append(table, settingsPictures());
    // The local table is returned by name, so its rows are handed to the caller without being
    // copied.
    return table;
}

}  // namespace assetgen
