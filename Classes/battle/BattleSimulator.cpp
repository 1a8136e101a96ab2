/*
 * Fights a whole battle in a plain loop, with no screen. Both run and setupOf wrap the player's
 * dictionary in a RecordingBattleHost, build a LevelController on a field of the stage's size and
 * deploy both armies through grids. From there setupOf captures the laid-out model, while run
 * hands over to fight, which begins the battle, steps it to its end or the time limit and reads
 * the result off the controller. Random draws come from the shared BattleRandom instance, which
 * fight reseeds, so battles in one process share that state.
 */
#include "battle/BattleSimulator.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "battle/BattleRandom.h"
#include "battle/DeploymentGrid.h"
#include "battle/GameSizedViewFactory.h"
#include "battle/PowerPolicy.h"
#include "battle/RecordingBattleHost.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Numbers.h"

namespace {

// Reinforcements brought by a power (post id -1) are nobody's survivors.
std::vector<BattleSimulator::Survivor> survivorsOf(const Army& army) {
    std::vector<BattleSimulator::Survivor> survivors;
    for (const UnitInfo* info : army.getLivingUnits()) {
        if (info->getPostId() < 0) {
            continue;
        }
        survivors.push_back({info->getName(), engine::truncatedInt(info->getHealth()),
                             engine::truncatedInt(info->getMaxHealth())});
    }
    return survivors;
}

// The pixel size a PNG file's header gives; none for a missing or unreadable file.
std::optional<engine::Size> pictureSize(const std::string& path) {
    // The first 24 bytes are enough: an 8-byte signature, the header chunk's length and type, then
    // width and height.
    std::ifstream file(engine::Files::instance().fullPath(path), std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' ||
        header[2] != 'N' || header[3] != 'G') {
        return std::nullopt;
    }
    // PNG stores its numbers high byte first, so bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto bigEndian = [&](std::size_t at) {
        return static_cast<float>((uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
                                  (uint32_t{header[at + 2]} << 8) | header[at + 3]);
    };
    return engine::Size(bigEndian(16), bigEndian(20));
}

// The battle screen's field: the background picture's size, or the stage's map without one.
engine::Size fieldSize(const std::string& levelPath) {
    const LevelConfig stage(levelPath);
    return pictureSize(stage.getBackground())
        .value_or(engine::Size(stage.getMapWidth(), stage.getMapHeight()));
}

// What the deployment window does on its start button: every unit into a cell of its grid.
void deploy(const Army& army, int columns, int rows, DeploymentGrid::SIDE side) {
    // The grid takes plain pointers and the army keeps its units. It lives only for this call, so
    // writeBack has to come last, once every unit has been added.
    DeploymentGrid grid(columns, rows, {1, 1}, side);
    for (const auto& unit : army.getUnits()) {
        grid.addUnit(unit.get());
    }
    grid.writeBack();
}

// Both armies as the start button leaves them: the player's on the rally point's grid, the
// enemy's on the stage's.
void deployBoth(const LevelModel& model, const BattleSimulator::Options& options) {
    deploy(*model.getUserArmy(), options.rallyColumns, options.rallyRows, DeploymentGrid::USER);
    deploy(*model.getEnemyArmy(), model.getConfig()->getGridWidth(),
           model.getConfig()->getGridHeight(), DeploymentGrid::ENEMY);
}

}  // namespace

BattleSimulator::Result BattleSimulator::run(const std::string& levelPath,
                                             engine::Dictionary* playerArmy, const Options& options,
                                             const FrameObserver& observer) {
    RecordingBattleHost host(playerArmy);
    // The powers reach the battle through the host alone; fight never reads options.powers.
    host.setPowers(options.powers);
    Result result = fight(levelPath, host, options, observer);
    result.coins = host.getCoins();
    result.exp = host.getExp();
    return result;
}

std::optional<BattleForecastSetup> BattleSimulator::setupOf(const std::string& levelPath,
                                                            engine::Dictionary* playerArmy,
                                                            const Options& options) {
    GameSizedViewFactory views;
    RecordingBattleHost host(playerArmy);
    LevelController battle(levelPath, 0, host, views, fieldSize(levelPath));
    if (!battle.isLoaded()) {
        return std::nullopt;
    }
    // The capture is taken after deployment and before any begin(), so it holds the starting
    // positions.
    deployBoth(*battle.getModel(), options);
    return BattleForecastSetup::capture(*battle.getModel());
}

BattleSimulator::Result BattleSimulator::fight(const std::string& levelPath, IBattleHost& host,
                                               const Options& options,
                                               const FrameObserver& observer) {
    // Seeding comes before the controller is built, so that draws made during its construction
    // would also follow the seed.
    BattleRandom::instance().seed(options.seed);
    GameSizedViewFactory views;
    LevelController battle(levelPath, 0, host, views, fieldSize(levelPath));
    if (!battle.isLoaded()) {
        Result unfought;
        unfought.unreadableFile = battle.getUnreadableFile();
        return unfought;
    }
    deployBoth(*battle.getModel(), options);

    Result result;
    PowerPolicy powers;
    battle.begin();
    // With toResult the loop outlasts the end of the battle and stops when the result is shown.
    const auto going = [&] {
        return options.toResult ? !battle.isResultShown() : !battle.isBattleEnd();
    };
    while (going() && battle.getElapsed() < options.timeLimit) {
        if (options.usePowers) {
            // Powers are played before the frame is stepped, so one used now already counts in
            // this update.
            result.powersUsed += powers.update(battle, host);
        }
        battle.update(options.frameTime);
        ++result.frames;
        if (observer) {
            observer(battle);
        }
    }
    result.battleTime = battle.getElapsed();
    result.ending = battle.getEnding();
    // This asks about the end, not the result, so a battle that ended just before the time limit
    // still gets its winner; one called off keeps NONE and 0 stars.
    if (battle.isBattleEnd()) {
        result.winner = battle.isWin() ? Winner::USER : Winner::ENEMY;
        result.stars = battle.getStarsCount();
    }
    result.userSurvivors = survivorsOf(*battle.getModel()->getUserArmy());
    result.enemySurvivors = survivorsOf(*battle.getModel()->getEnemyArmy());
    return result;
}
