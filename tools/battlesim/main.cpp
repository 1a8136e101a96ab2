// battlesim: fights a stage many times without a window and reports who wins and how well.
//
//   battlesim STAGE (--army FILE | --profile [SAVE]) [--runs N] [--seed S] [--dt SECONDS]
//             [--time-limit SECONDS] [--resources DIR] [--powers IDS] [--json] [--trace]
//   battlesim --balance [--runs N] [--seed S] [--dt SECONDS] [--time-limit SECONDS]
//             [--resources DIR] [--powers IDS] [--json] [--trace]
//   battlesim --random-armies [--runs N] [--seed S] [--dt SECONDS] [--time-limit SECONDS]
//             [--resources DIR] [--json]
//   battlesim --help
//
// --balance fights every stage of the campaign map with the army the README's model player has
// by then (100 runs unless --runs says otherwise) and prints the win rate, stars and losses.
//
// --random-armies fights N battles (1000 unless --runs says otherwise), seeds S to S + N - 1, each
// of a random army on a stage of the campaign map, and prints how many ended, by which of the
// battle's rules, and the longest battle; --runs 1 --seed S fights the battle of seed S again.
//
// --trace prints the exact state of the first run's every frame on standard error (each stage's
// first run with --balance, after a "stage PATH" line): see BattleTrace.h.
// --grid CxR is the player's deployment grid, as the rally point gives it (3x3 unless given).
//
// --powers gives the player the powers of the catalogue ids, comma-separated ("1,2,3"; an id
// given twice is held twice), used as PowerPolicy plays them.
//
// STAGE and FILE are paths, or names inside the game's data ("levels/level_1_1.plist"). Run i
// uses the seed S + i, so a run's seed given back with --runs 1 replays it exactly.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "BattleTrace.h"
#include "CampaignBalance.h"
#include "RandomArmies.h"
#include "SimulationReport.h"
#include "battle/BattleSimulator.h"
#include "catalogue/PowersManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "profile/ProfileManager.h"

namespace {

struct Arguments {
    std::string stage;
    std::string army;
    bool fromProfile = false;
    std::string profile;
    int runs = 10;
    long seed = 1;
    float frameTime = 1.0f / 60.0f;
    float timeLimit = 600;
    std::string resources = SV_RESOURCE_DIR;
    bool json = false;
    bool trace = false;
    bool balance = false;
    bool randomArmies = false;
    bool runsGiven = false;
    // The player's deployment grid, columns by rows (the rally point's).
    int gridColumns = 3;
    int gridRows = 3;
    std::string powers;
    bool help = false;
};

// The command line as --help lists it: the forms, then each option.
constexpr const char* kUsage =
    "usage: battlesim STAGE (--army FILE | --profile [SAVE]) [--runs N] [--seed S]\n"
    "                 [--dt SECONDS] [--time-limit SECONDS] [--resources DIR] [--powers IDS]\n"
    "                 [--grid CxR] [--json] [--trace]\n"
    "       battlesim --balance [--runs N] [--seed S] [--dt SECONDS] [--time-limit SECONDS]\n"
    "                 [--resources DIR] [--powers IDS] [--json] [--trace]\n"
    "       battlesim --random-armies [--runs N] [--seed S] [--dt SECONDS]\n"
    "                 [--time-limit SECONDS] [--resources DIR] [--json]\n"
    "       battlesim --help\n"
    "\n"
    "  STAGE               a stage file, or its name in the game data (levels/level_1_1.plist)\n"
    "  --army FILE         the player's army file (tools/battlesim/starter_army.plist)\n"
    "  --profile [SAVE]    the army on the rally grid of the save file (yours unless SAVE)\n"
    "  --grid CxR          the player's deployment grid, as the rally point gives it (3x3)\n"
    "  --runs N            battles to fight (10; 100 with --balance, 1000 with --random-armies)\n"
    "  --seed S            the seed of the first run; run i uses S + i (1)\n"
    "  --dt SECONDS        the battle frame's length (1/60)\n"
    "  --time-limit SECONDS  battle seconds after which an undecided battle counts as lost\n"
    "  --resources DIR     read the game data from DIR\n"
    "  --powers IDS        give the player these catalogue powers, comma-separated (1,2,3)\n"
    "  --json              print the results as JSON\n"
    "  --trace             print the first run's every frame on standard error\n"
    "  --balance           fight every stage of the campaign map with the model player's army\n"
    "  --random-armies     fight random armies on the campaign's stages: every battle must end\n"
    "  --help              show this text\n";

// Frame times and time limits: a number of seconds above 0 (not "nan", not "inf").
bool isPositiveSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0;
}

std::optional<Arguments> parse(int argc, char** argv) {
    Arguments args;
    std::vector<std::string> words(argv + 1, argv + argc);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool hasValue = i + 1 < words.size() && words[i + 1].rfind("--", 0) != 0;
        auto value = [&]() -> std::optional<std::string> {
            if (!hasValue) {
                std::cerr << word << " needs a value\n";
                return std::nullopt;
            }
            return words[++i];
        };
        try {
            if (word == "--army") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.army = *v;
            } else if (word == "--profile") {
                args.fromProfile = true;
                if (hasValue)
                    args.profile = words[++i];
            } else if (word == "--runs") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.runs = std::stoi(*v);
                args.runsGiven = true;
            } else if (word == "--seed") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.seed = std::stol(*v);
            } else if (word == "--dt") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.frameTime = std::stof(*v);
            } else if (word == "--time-limit") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.timeLimit = std::stof(*v);
            } else if (word == "--resources") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                // Made absolute at once: the data's names are looked up under it.
                args.resources = std::filesystem::absolute(*v).string();
            } else if (word == "--powers") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.powers = *v;
            } else if (word == "--grid") {
                auto v = value();
                const std::size_t by = v ? v->find('x') : std::string::npos;
                if (by == std::string::npos)
                    return std::nullopt;
                args.gridColumns = std::stoi(v->substr(0, by));
                args.gridRows = std::stoi(v->substr(by + 1));
            } else if (word == "--json") {
                args.json = true;
            } else if (word == "--balance") {
                args.balance = true;
            } else if (word == "--random-armies") {
                args.randomArmies = true;
            } else if (word == "--trace") {
                args.trace = true;
            } else if (word == "--help" || word == "-h") {
                args.help = true;
            } else if (word.rfind("--", 0) == 0 || !args.stage.empty()) {
                std::cerr << "unexpected " << word << "\n";
                return std::nullopt;
            } else {
                args.stage = word;
            }
        } catch (const std::exception&) {
            std::cerr << word << " needs a number\n";
            return std::nullopt;
        }
    }
    if (args.help)
        return args;
    if (!isPositiveSeconds(args.frameTime) || !isPositiveSeconds(args.timeLimit)) {
        std::cerr << "--dt and --time-limit take a number of seconds above 0\n";
        return std::nullopt;
    }
    if (args.balance || args.randomArmies) {
        if (args.balance == args.randomArmies || !args.stage.empty() || !args.army.empty() ||
            args.fromProfile || args.runs < 1) {
            return std::nullopt;
        }
        if (!args.runsGiven)
            args.runs = args.balance ? 100 : 1000;
        return args;
    }
    if (args.stage.empty() || args.army.empty() == !args.fromProfile || args.runs < 1 ||
        args.gridColumns < 1 || args.gridRows < 1) {
        return std::nullopt;
    }
    return args;
}

// A path as given when it names a file, else the name looked up in the game's data.
std::string locate(const std::string& name) {
    if (std::filesystem::is_regular_file(name)) {
        return std::filesystem::absolute(name).string();
    }
    return engine::Files::instance().fullPath(name);
}

// The rally grid of a save file; none, with a line naming the file, when it cannot be read. The
// profile is read from a scratch copy, so whatever the profile code writes never reaches the
// player's save.
engine::RefPtr<engine::Dictionary> armyFromProfile(const std::string& save) {
    namespace fs = std::filesystem;
    const std::string source =
        save.empty() ? engine::Files::instance().writableFolder() + "profile.plist" : save;
    if (!fs::is_regular_file(source) || !engine::plist::readFile(source)) {
        std::cerr << "cannot read the save file " << source << "\n";
        return nullptr;
    }
    const fs::path scratch = fs::temp_directory_path() / ("battlesim-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::copy_file(source, scratch / "profile.plist", fs::copy_options::overwrite_existing);
    engine::Files::instance().setWritableFolder(scratch.string() + "/");
    engine::RefPtr<engine::Dictionary> army = ProfileManager::getInstance()->getArmyConfig();
    ProfileManager::DeleteInstance();
    fs::remove_all(scratch);
    return army;
}

// The powers of the comma-separated catalogue ids, one stock per id; none when an id is not a
// number or not in the catalogue.
std::optional<std::vector<IBattleHost::HeldPower>> heldPowers(const std::string& ids) {
    std::vector<IBattleHost::HeldPower> held;
    std::size_t start = 0;
    while (start < ids.size()) {
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        const std::string id = ids.substr(start, end - start);
        start = end + 1;
        char* rest = nullptr;
        const long number = std::strtol(id.c_str(), &rest, 10);
        const Power* power = nullptr;
        if (!id.empty() && *rest == '\0') {
            power = PowersManager::getInstance()->getPowerById(static_cast<int>(number));
        }
        if (!power) {
            std::cerr << "no power " << id << " in the catalogue\n";
            return std::nullopt;
        }
        const auto same = std::find_if(held.begin(), held.end(), [&](const auto& stock) {
            return stock.id == power->getId();
        });
        if (same != held.end()) {
            ++same->count;
        } else {
            held.push_back({power->getId(), 1, power->getPowerType()});
        }
    }
    return held;
}

// The campaign's balance report. The model player's profile lives in a scratch folder, so the
// player's own save is never read or written.
int balance(const Arguments& args) {
    namespace fs = std::filesystem;
    if (const std::string unreadable = unreadableCampaignFile(); !unreadable.empty()) {
        std::cerr << "cannot read " << unreadable << "\n";
        return 1;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("battlesim-balance-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    engine::Files::instance().setWritableFolder(scratch.string() + "/");
    BalanceOptions options;
    options.runs = args.runs;
    options.seed = args.seed;
    options.frameTime = args.frameTime;
    options.timeLimit = args.timeLimit;
    if (!args.powers.empty()) {
        const auto powers = heldPowers(args.powers);
        if (!powers) {
            return 1;
        }
        options.powers = *powers;
    }
    if (args.trace) {
        options.firstRunObserver = [](const std::string& stage) {
            std::cerr << "stage " << stage << "\n";
            return battleTrace(std::cerr);
        };
    }
    const std::vector<StageBalance> stages = balanceCampaign(options);
    fs::remove_all(scratch);
    if (stages.empty()) {
        std::cerr << "no stages on the campaign map\n";
        return 1;
    }
    if (args.json) {
        printBalanceJson(std::cout, stages);
    } else {
        printBalanceText(std::cout, stages);
    }
    return 0;
}

// Random armies over the campaign's stages: how many battles end, and how long they take.
int randomArmies(const Arguments& args) {
    if (const std::string unreadable = unreadableCampaignFile(); !unreadable.empty()) {
        std::cerr << "cannot read " << unreadable << "\n";
        return 1;
    }
    RandomArmyOptions options;
    options.runs = args.runs;
    options.seed = args.seed;
    options.frameTime = args.frameTime;
    options.timeLimit = args.timeLimit;
    const std::vector<RandomArmyBattle> battles = fightRandomArmies(options);
    if (battles.empty()) {
        std::cerr << "no stages on the campaign map\n";
        return 1;
    }
    if (args.json) {
        printRandomArmiesJson(std::cout, battles);
    } else {
        printRandomArmiesText(std::cout, battles);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> args = parse(argc, argv);
    if (!args) {
        std::cerr << kUsage;
        return 2;
    }
    if (args->help) {
        std::cout << kUsage;
        return 0;
    }
    engine::Files::instance().setResourceFolders({args->resources});
    engine::Files::instance().useDefaultWritableFolder("steel-vanguard");
    if (args->balance) {
        return balance(*args);
    }
    if (args->randomArmies) {
        return randomArmies(*args);
    }

    const std::string stage = locate(args->stage);
    if (stage.empty()) {
        std::cerr << "no stage file " << args->stage << "\n";
        return 1;
    }
    engine::RefPtr<engine::Dictionary> army;
    if (args->fromProfile) {
        army = armyFromProfile(args->profile);
    } else {
        const std::string path = locate(args->army);
        army = path.empty() ? nullptr : engine::plist::readFile(path);
        if (!army) {
            std::cerr << "cannot read the army file " << args->army << "\n";
        }
    }
    if (!army) {
        return 1;
    }

    BattleSimulator::Options options;
    options.frameTime = args->frameTime;
    options.rallyColumns = args->gridColumns;
    options.rallyRows = args->gridRows;
    options.timeLimit = args->timeLimit;
    if (!args->powers.empty()) {
        const auto powers = heldPowers(args->powers);
        if (!powers) {
            return 1;
        }
        options.powers = *powers;
    }
    std::vector<SimulationRun> runs;
    for (int i = 0; i < args->runs; ++i) {
        options.seed = args->seed + i;
        const BattleSimulator::FrameObserver observer =
            args->trace && i == 0 ? battleTrace(std::cerr) : BattleSimulator::FrameObserver{};
        runs.push_back({options.seed, BattleSimulator::run(stage, army.get(), options, observer)});
        if (!runs.back().result.unreadableFile.empty()) {
            std::cerr << "cannot read " << runs.back().result.unreadableFile << ", named by "
                      << args->stage << ": no battle fought\n";
            return 1;
        }
        engine::ReleasePool::current().drain();
    }
    if (args->json) {
        printJson(std::cout, runs);
    } else {
        printText(std::cout, runs);
    }
    return 0;
}
