#include "battle/BattleSimulator.h"

#include "battle/BattleRandom.h"
#include "battle/HeadlessViews.h"
#include "battle/RecordingBattleHost.h"
#include "catalogue/UnitInfo.h"

namespace {

std::vector<BattleSimulator::Survivor> survivorsOf(const Army& army) {
    std::vector<BattleSimulator::Survivor> survivors;
    for (const UnitInfo* info : army.getLivingUnits()) {
        survivors.push_back({info->getName(), static_cast<int>(info->getHealth()),
                             static_cast<int>(info->getMaxHealth())});
    }
    return survivors;
}

}  // namespace

BattleSimulator::Result BattleSimulator::run(const std::string& levelPath,
                                             engine::Dictionary* playerArmy, const Options& options,
                                             const FrameObserver& observer) {
    BattleRandom::instance().seed(options.seed);
    HeadlessViewFactory views(options.unitWidth, options.unitHeight);
    RecordingBattleHost host(playerArmy);
    LevelController battle(levelPath, 0, host, views);

    Result result;
    battle.begin();
    while (!battle.isResultShown() && battle.getElapsed() < options.timeLimit) {
        battle.update(options.frameTime);
        ++result.frames;
        if (battle.isBattleEnd() && result.battleTime == 0) {
            result.battleTime = battle.getElapsed();
        }
        if (observer) {
            observer(battle);
        }
    }
    if (battle.isBattleEnd()) {
        result.winner = battle.isWin() ? Winner::USER : Winner::ENEMY;
        result.stars = battle.getStarsCount();
    } else {
        result.battleTime = battle.getElapsed();
    }
    result.userSurvivors = survivorsOf(*battle.getModel()->getUserArmy());
    result.enemySurvivors = survivorsOf(*battle.getModel()->getEnemyArmy());
    result.coins = host.getCoins();
    result.exp = host.getExp();
    return result;
}
