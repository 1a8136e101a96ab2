/*
 * Plays the campaign once through with a simple model player and measures how hard each stage is
 * for it. Stage by stage the player buys buildings, fills its rally grid, and fights the same
 * battle under a row of seeds; the stage then counts as won whatever the win rate, and its rewards
 * pay for the next one. PlayerModel carries gold, level, buildings and soldiers from stage to
 * stage, while ModelProfile mirrors the part the catalogue's conditions are asked about. Buildings
 * come before the army because they set the grid's size and the kinds unlocked. The results go out
 * as a text table or as JSON.
 */
#include "CampaignBalance.h"

#include <algorithm>
#include <iomanip>
#include <memory>

#include "app/Resources.h"
#include "battle/LevelConfig.h"
#include "campaign/LevelsMapConfig.h"
#include "catalogue/Condition.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "profile/Profile.h"

namespace {

// The roles the model player fills the rally grid with, cell after cell, over and over.
enum class Role { MELEE, RIFLE, MEDIC, ARTILLERY, SNIPER };
// Read by cell number modulo eight: a grid of four cells gets melee, rifle, melee, rifle, and the
// first medic needs a fifth cell.
constexpr Role kDoctrine[] = {Role::MELEE, Role::RIFLE,     Role::MELEE, Role::RIFLE,
                              Role::MEDIC, Role::ARTILLERY, Role::RIFLE, Role::SNIPER};

// The catalogue's base kinds, in the order the barracks levels unlock them.
constexpr int kMarine = 1, kComando = 2, kSniper = 3, kMedic = 4, kMortar = 5, kSapper = 6,
              kSurgeon = 7, kCannon = 8;
// A laboratory improvement of base kind k is kind k + 10.
constexpr int kImproved = 10;
// Gold kept back for training a full grid while buildings are bought.
constexpr int kTroopReserve = 60;

// One row for each Role, in the enum's order, the preferred kind first. A base kind's number is
// also the barracks level that unlocks it: at barracks 3 melee gets kind 2, artillery and sniper
// kind 3, and the medic's place goes to kind 1.
const std::vector<std::vector<int>> kRoleKinds = {{kSapper, kComando, kMarine},
                                                  {kMarine},
                                                  {kSurgeon, kMedic, kMarine},
                                                  {kCannon, kMortar, kSniper, kMarine},
                                                  {kSniper, kMarine}};

// A building's id is its level, so the next level is id + 1. buyBuildings takes null as the end of
// the upgrades.
UpgradeBuildModel* nextLevel(int kind, int id) {
    GameManager* game = GameManager::getInstance();
    switch (kind) {
        case MapBuildConfig::RALLY:
            return game->getRallyById(id + 1);
        case MapBuildConfig::BARRACKS:
            return game->getBarrackById(id + 1);
        case MapBuildConfig::LAB:
            return game->getLabById(id + 1);
        case MapBuildConfig::MINE:
            return game->getMineById(id + 1);
        default:
            return game->getShopById(id + 1);
    }
}

// No condition means open to everybody.
bool accepts(const Condition* condition, const Profile& profile) {
    return !condition || condition->accept(&profile);
}

// The model player's profile: level, buildings and won stages, nothing else read.
class ModelProfile {
public:
    // Starts with no stage won, so conditions see just the stages reported through won().
    ModelProfile() { profile_.getLevels().clear(); }

    // Has to be called again after the player's level or buildings change, before a condition is
    // asked; gold and improvements are not copied.
    void apply(const PlayerModel& player) {
        profile_.setLevel(player.level);
        profile_.setBuildId(MapBuildConfig::RALLY, player.rally);
        profile_.setBuildId(MapBuildConfig::BARRACKS, player.barracks);
        profile_.setBuildId(MapBuildConfig::LAB, player.lab);
        profile_.setBuildId(MapBuildConfig::MINE, player.mine);
        profile_.setBuildId(MapBuildConfig::SHOP, player.shop);
    }
    void won(int stageId) {
        auto stage = std::make_unique<Profile::ProfileLevel>();
        stage->id = stageId;
        profile_.getLevels().push_back(std::move(stage));
    }
    const Profile& get() const { return profile_; }

private:
    Profile profile_;
};

// Points into `player`, so raising the value raises the building. Its cases must match those of
// nextLevel, where the shop is the default too.
int* buildingOf(PlayerModel& player, int kind) {
    switch (kind) {
        case MapBuildConfig::RALLY:
            return &player.rally;
        case MapBuildConfig::BARRACKS:
            return &player.barracks;
        case MapBuildConfig::LAB:
            return &player.lab;
        case MapBuildConfig::MINE:
            return &player.mine;
        default:
            return &player.shop;
    }
}

// Buys the next building levels the conditions and the gold allow, the rally point first.
void buyBuildings(PlayerModel& player, ModelProfile& profile) {
    constexpr int kOrder[] = {MapBuildConfig::RALLY, MapBuildConfig::BARRACKS, MapBuildConfig::LAB,
                              MapBuildConfig::MINE, MapBuildConfig::SHOP};
    // Each pass buys at most one level of each building, and passes repeat until one buys nothing,
    // since a purchase may fulfil the condition of a building already passed over.
    for (bool bought = true; bought;) {
        bought = false;
        for (const int kind : kOrder) {
            int* id = buildingOf(player, kind);
            const UpgradeBuildModel* next = nextLevel(kind, *id);
            const Rally* rally = GameManager::getInstance()->getRallyById(player.rally);
            // Worked out anew for each building, because a rally point bought a moment ago
            // enlarges the grid to be filled. A 3x2 grid keeps back 60 * 6 = 360 gold, so with 400
            // in hand a level may cost up to 40.
            const int reserve = kTroopReserve * (rally ? rally->getGridX() * rally->getGridY() : 4);
            profile.apply(player);
            if (!next || !accepts(next->getCondition(), profile.get()) ||
                player.gold - next->getCost() < reserve) {
                continue;
            }
            player.gold -= next->getCost();
            ++*id;
            bought = true;
        }
    }
}

// The best kind of a role: base kinds the barracks has unlocked, improved when the laboratory
// allows and the gold pays for the improvement (bought once).
int kindFor(Role role, PlayerModel& player, const ModelProfile& profile) {
    std::vector<int>& improvements = player.improvements;
    GameManager* game = GameManager::getInstance();
    for (const int base : kRoleKinds[static_cast<int>(role)]) {
        if (base > player.barracks)
            continue;
        const int better = base + kImproved;
        // Paid for at an earlier cell or stage, so it costs nothing now.
        if (std::find(improvements.begin(), improvements.end(), better) != improvements.end())
            return better;
        const UnitInfo* improved = game->getUnitById(better);
        // The troop reserve does not hold here: an improvement may take the last of the gold,
        // ahead of the training of the cell it was chosen for.
        if (improved && accepts(improved->getCondition(), profile.get()) &&
            player.gold >= improved->price) {
            player.gold -= static_cast<int>(improved->price);
            improvements.push_back(better);
            return better;
        }
        return base;
    }
    // Reached only with a barracks level below 1, as each role's list ends with kind 1.
    return kMarine;
}

// Fills the rally grid by the doctrine while the gold pays for the training. Soldiers already on
// the grid stay; a cell that gets another kind, or a new cell, is paid for.
void trainArmy(PlayerModel& player, const ModelProfile& profile) {
    // Without a rally point the grid is 2x2, the same four cells buyBuildings reserves for.
    const Rally* rally = GameManager::getInstance()->getRallyById(player.rally);
    player.columns = rally ? rally->getGridX() : 2;
    player.rows = rally ? rally->getGridY() : 2;
    const std::vector<int> previous = std::move(player.units);
    player.units.clear();
    const int cells = player.columns * player.rows;
    for (int cell = 0; cell < cells; ++cell) {
        const Role role = kDoctrine[cell % std::size(kDoctrine)];
        const int kind = kindFor(role, player, profile);
        const UnitInfo* info = GameManager::getInstance()->getUnitById(kind);
        // Compared by cell number and kind: if kind 1 stood here and its improvement 11 has just
        // been chosen, the cell is paid for as a new soldier.
        const bool kept =
            static_cast<std::size_t>(cell) < previous.size() && previous[cell] == kind;
        const int price = info && !kept ? static_cast<int>(info->getTrainingPrice()) : 0;
        // Stops at the first cell that can't be filled instead of skipping it, so the index in
        // `units` stays the cell number, which modelArmy relies on.
        if (!info || player.gold < price)
            break;
        player.gold -= price;
        player.units.push_back(kind);
    }
}

// Experience as the profile adds it: each level's count passed raises the level by one.
void addExperience(PlayerModel& player, int& exp, int gained) {
    // `exp` counts within the current level, and the surplus carries over. If level 1 needs 100
    // and level 2 needs 150, in that order, 290 leaves 190 at level 2, then 40 at level 3.
    exp += gained;
    for (const auto& entry : GameManager::getInstance()->getExpsConfiguration()) {
        if (entry->getLevel() == player.level && exp >= entry->getCount()) {
            exp -= entry->getCount();
            ++player.level;
        }
    }
}

bool reads(const std::string& path) {
    const std::string full = engine::Files::instance().fullPath(path);
    return !full.empty() && engine::plist::readFile(full);
}

}  // namespace

// Flattens the map's groups into one list. Its order is the order of play, and so decides what the
// player owns at each stage.
std::vector<std::string> campaignStages() {
    std::vector<std::string> paths;
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    for (const auto& group : map.getItems()) {
        for (const std::string& path : group->getLevels())
            paths.push_back(path);
    }
    return paths;
}

// Returns the first file that can't be read, or an empty string when all can. Each file is tested
// before the step that builds on it: the map before its stages, a stage before its army.
std::string unreadableCampaignFile() {
    if (!reads(Resources::LEVELS_MAP_CONFIG_PATH))
        return Resources::LEVELS_MAP_CONFIG_PATH;
    for (const std::string& path : campaignStages()) {
        if (!reads(path))
            return path;
        const std::string army = LevelConfig(path).getDictionary()->stringValue("npc_army");
        // An empty army name returned as it is would look like success, so the stage is named
        // instead.
        if (!reads(army))
            return army.empty() ? path + " (no enemy army)" : army;
    }
    return {};
}

// Lays the soldiers out as the army dictionary the simulator takes. Needs kinds the catalogue
// knows, which trainArmy makes sure of before it adds one.
engine::RefPtr<engine::Dictionary> modelArmy(const PlayerModel& player) {
    const auto units = engine::makeRef<engine::Array>();
    for (std::size_t cell = 0; cell < player.units.size(); ++cell) {
        UnitInfo* info = GameManager::getInstance()->getUnitById(player.units[cell]);
        // Set before createUnitDict in the same turn, as soldiers of one kind may share this
        // object. Posts count from 1.
        info->setPostId(static_cast<int>(cell) + 1);
        const auto slot = engine::makeRef<engine::Dictionary>();
        slot->set("direct", "0");
        // Cells run down the rows first, then on to the next column: with 2 rows, cell 5 stands at
        // column 2, row 1.
        slot->set("position_x", std::to_string(static_cast<int>(cell) / player.rows));
        slot->set("position_y", std::to_string(static_cast<int>(cell) % player.rows));
        slot->set("units_icon", "unit_image/rally_" + info->getName() + ".png");
        slot->set("unit", info->createUnitDict());
        units->add(slot);
    }
    auto root = engine::makeRef<engine::Dictionary>();
    root->set("units", units);
    return root;
}

std::vector<StageBalance> balanceCampaign(const BalanceOptions& options) {
    std::vector<StageBalance> report;
    ModelProfile profile;
    PlayerModel player;
    // The purse is read from the fresh profile once; from here on gold is tracked in `player`
    // alone.
    player.gold = profile.get().getCoins();
    int exp = 0;
    for (const std::string& path : campaignStages()) {
        buyBuildings(player, profile);
        profile.apply(player);
        trainArmy(player, profile);
        const engine::RefPtr<engine::Dictionary> army = modelArmy(player);

        StageBalance stage;
        stage.path = path;
        // A copy taken after the training and before the rewards, so the report shows the player
        // as it fought.
        stage.player = player;
        BattleSimulator::Options battle;
        battle.frameTime = options.frameTime;
        battle.timeLimit = options.timeLimit;
        battle.rallyColumns = player.columns;
        battle.rallyRows = player.rows;
        battle.powers = options.powers;
        int wins = 0;
        int stars = 0;
        std::size_t losses = 0;
        for (int run = 0; run < options.runs; ++run) {
            // Each stage uses the same row of seeds, so a single run can be repeated by its
            // number.
            battle.seed = options.seed + run;
            // Only the first run is observed; the others get an empty observer.
            const BattleSimulator::FrameObserver observer = run == 0 && options.firstRunObserver
                                                                ? options.firstRunObserver(path)
                                                                : BattleSimulator::FrameObserver{};
            const BattleSimulator::Result result =
                BattleSimulator::run(path, army.get(), battle, observer);
            wins += result.winner == BattleSimulator::Winner::USER ? 1 : 0;
            stars += result.stars;
            // Counted in lost battles too, against the number of soldiers sent.
            losses += player.units.size() - result.userSurvivors.size();
            // Emptied after each fight, so released objects don't pile up over all the runs.
            engine::ReleasePool::current().drain();
        }
        // The means are over all runs, not over the wins alone: 7 wins in 20 runs give 0.35.
        // `runs` is the divisor and must be above zero.
        stage.winRate = static_cast<double>(wins) / options.runs;
        stage.meanStars = static_cast<double>(stars) / options.runs;
        stage.meanLosses = static_cast<double>(losses) / options.runs;
        report.push_back(stage);

        // The stage won once: its cost paid, its rewards earned. The mine's gold retrains the
        // soldiers lost, so the next army does not hang on this stage's luck.
        const LevelConfig config(path);
        player.gold += config.getRewardGold() - config.getNededCoins();
        addExperience(player, exp, config.getRewardExp());
        // Recorded last, so the next stage's purchases can meet conditions that ask for this one.
        profile.won(config.getId());
    }
    return report;
}

// setw holds for the next item only, which is why the grid is joined into one string first. The
// fixed notation and the precision stay set on the stream afterwards.
void printBalanceText(std::ostream& out, const std::vector<StageBalance>& stages) {
    out << std::left << std::setw(28) << "stage" << std::right << std::setw(6) << "level"
        << std::setw(7) << "grid" << std::setw(7) << "units" << std::setw(9) << "improved"
        << std::setw(8) << "win %" << std::setw(8) << "stars" << std::setw(8) << "losses"
        << "\n";
    for (const StageBalance& stage : stages) {
        out << std::left << std::setw(28) << stage.path << std::right << std::setw(6)
            << stage.player.level << std::setw(7)
            << (std::to_string(stage.player.columns) + "x" + std::to_string(stage.player.rows))
            << std::setw(7) << stage.player.units.size() << std::setw(9)
            << stage.player.improvements.size() << std::setw(8) << std::fixed
            << std::setprecision(1) << stage.winRate * 100 << std::setw(8) << std::setprecision(2)
            << stage.meanStars << std::setw(8) << stage.meanLosses << "\n";
    }
}

// The win rate is a fraction here, 0.35 where the table prints 35.0, and numbers take the format
// the stream has at the time. No stages give an empty array.
void printBalanceJson(std::ostream& out, const std::vector<StageBalance>& stages) {
    out << "{\"stages\": [";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const StageBalance& stage = stages[i];
        out << (i ? ", " : "") << "{\"path\": \"" << stage.path
            << "\", \"win_rate\": " << stage.winRate << ", \"mean_stars\": " << stage.meanStars
            << ", \"mean_losses\": " << stage.meanLosses
            << ", \"player_level\": " << stage.player.level << ", \"grid\": ["
            << stage.player.columns << ", " << stage.player.rows
            << "], \"units\": " << stage.player.units.size()
            << ", \"improvements\": " << stage.player.improvements.size() << "}";
    }
    out << "]}\n";
}
