// battlesim: fights a stage many times without a window and reports who wins and how well; or
// plays the whole campaign as the model player and reports how it went.
//
//   battlesim STAGE (--army FILE | --profile [SAVE]) [--runs N] [--seed S] [--dt SECONDS]
//             [--time-limit SECONDS] [--resources DIR] [--powers IDS] [--grid CxR] [--json]
//             [--trace]
//   battlesim (--campaign | --balance) [--sessions-per-day N] [--session-minutes M] [--runs N]
//             [--seed S] [--forecast-runs N] [--threads N] [--max-days N] [--plot FILE.png]
//             [--resources DIR] [--json] [--trace]
//   battlesim --random-armies [--runs N] [--seed S] [--dt SECONDS] [--time-limit SECONDS]
//             [--resources DIR] [--json] [--trace]
//   battlesim --help
//
// --campaign plays the campaign from the shipped profile in sessions of M minutes, N a day
// (4 x 20 unless given), and prints when each stage opened and was won and how the model
// player's army fared against it when it opened (--runs seeded fights, 100 unless given, with
// and without the powers held). --balance prints the same playthrough as the stages' balance:
// what the player had at each opening and how it fared. --plot draws the playthrough into a PNG.
//
// --random-armies fights N battles (1000 unless --runs says otherwise), seeds S to S + N - 1, each
// of a random army on a stage of the campaign map, and prints how many ended, by which of the
// battle's rules, and the longest battle; --runs 1 --seed S fights the battle of seed S again.
//
// --trace prints the exact state of the first run's every frame on standard error (every battle
// with --random-armies, each after a "stage PATH" line): see BattleTrace.h. With --campaign or
// --balance it prints every step of the model player instead: its battles, purchases and waits.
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
#include "Campaign.h"
#include "CampaignMap.h"
#include "CampaignPlot.h"
#include "CampaignReport.h"
#include "RandomArmies.h"
#include "SimulationReport.h"
#include "battle/BattleSimulator.h"
#include "catalogue/PlayerProgress.h"
#include "catalogue/PowersManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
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
    bool campaign = false;
    bool randomArmies = false;
    bool runsGiven = false;
    CampaignOptions playthrough;
    std::string plot;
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
    "       battlesim (--campaign | --balance) [--sessions-per-day N] [--session-minutes M]\n"
    "                 [--runs N] [--seed S] [--forecast-runs N] [--threads N] [--max-days N]\n"
    "                 [--plot FILE.png] [--resources DIR] [--json] [--trace]\n"
    "       battlesim --random-armies [--runs N] [--seed S] [--dt SECONDS]\n"
    "                 [--time-limit SECONDS] [--resources DIR] [--json] [--trace]\n"
    "       battlesim --help\n"
    "\n"
    "  STAGE               a stage file, or its name in the game data (levels/level_1_1.plist)\n"
    "  --army FILE         the player's army file (tools/battlesim/starter_army.plist)\n"
    "  --profile [SAVE]    the army on the rally grid of the save file (yours unless SAVE)\n"
    "  --grid CxR          the player's deployment grid, as the rally point gives it (3x3)\n"
    "  --runs N            battles to fight (10; 100 a stage with --campaign and --balance,\n"
    "                      1000 with --random-armies)\n"
    "  --seed S            the seed of the first run; run i uses S + i (1)\n"
    "  --dt SECONDS        the battle frame's length (1/60)\n"
    "  --time-limit SECONDS  battle seconds after which an undecided battle counts as lost\n"
    "  --resources DIR     read the game data from DIR\n"
    "  --powers IDS        give the player these catalogue powers, comma-separated (1,2,3)\n"
    "  --json              print the results as JSON\n"
    "  --trace             print the first run's every frame on standard error (with\n"
    "                      --campaign: the model player's every step)\n"
    "  --campaign          play the whole campaign as the model player, in sessions\n"
    "  --balance           the campaign's playthrough as each stage's balance at its opening\n"
    "  --sessions-per-day N  the model player's sessions a day (4)\n"
    "  --session-minutes M   the length of each session (20)\n"
    "  --forecast-runs N   the fights of each forecast the model player asks for (as the\n"
    "                      deployment window's)\n"
    "  --threads N         threads fighting the measured runs (4)\n"
    "  --max-days N        give up the playthrough after this many days (60)\n"
    "  --plot FILE.png     draw the playthrough into a picture\n"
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
            } else if (word == "--campaign") {
                args.campaign = true;
            } else if (word == "--random-armies") {
                args.randomArmies = true;
            } else if (word == "--sessions-per-day" || word == "--session-minutes" ||
                       word == "--forecast-runs" || word == "--threads" || word == "--max-days") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                const int number = std::stoi(*v);
                if (number < 1) {
                    std::cerr << word << " takes a whole number above 0\n";
                    return std::nullopt;
                }
                CampaignOptions& play = args.playthrough;
                int* option = word == "--sessions-per-day"  ? &play.sessionsPerDay
                              : word == "--session-minutes" ? &play.sessionMinutes
                              : word == "--forecast-runs"   ? &play.forecastRuns
                              : word == "--threads"         ? &play.threads
                                                            : &play.maxDays;
                *option = number;
            } else if (word == "--plot") {
                auto v = value();
                if (!v)
                    return std::nullopt;
                args.plot = *v;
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
    if (args.balance + args.campaign + args.randomArmies > 1) {
        return std::nullopt;
    }
    if (args.randomArmies) {
        if (!args.stage.empty() || !args.army.empty() || args.fromProfile || args.runs < 1) {
            return std::nullopt;
        }
        if (!args.runsGiven)
            args.runs = 1000;
        return args;
    }
    if (args.balance || args.campaign) {
        if (!args.stage.empty() || !args.army.empty() || args.fromProfile || args.runs < 1 ||
            !args.powers.empty()) {
            return std::nullopt;
        }
        if (!args.runsGiven)
            args.runs = 100;
        CampaignOptions& play = args.playthrough;
        play.runs = args.runs;
        play.seed = args.seed;
        // Sessions spread over the sixteen waking hours of a day, one after the other at most.
        if (play.sessionsPerDay * play.sessionMinutes > 16 * 60) {
            std::cerr << "--sessions-per-day times --session-minutes must fit in 16 hours\n";
            return std::nullopt;
        }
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

// The campaign playthrough and its reports. The model player's profile lives in a scratch
// folder, so the player's own save is never read or written.
int campaign(const Arguments& args) {
    namespace fs = std::filesystem;
    if (const std::string unreadable = CampaignMap::unreadableFile(); !unreadable.empty()) {
        std::cerr << "cannot read " << unreadable << "\n";
        return 1;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("battlesim-campaign-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    engine::Files::instance().setWritableFolder(scratch.string() + "/");
    // The game's log lines (analytics events with no service to take them) are not the report.
    engine::setLogSink([](const std::string&) {});
    CampaignOptions options = args.playthrough;
    if (args.trace) {
        options.onAction = [start = options.start](const CampaignAction& action) {
            std::cerr << describe(action, start) << "\n";
        };
    }
    const CampaignResult played = playCampaign(options);
    fs::remove_all(scratch);
    if (played.stages.empty()) {
        std::cerr << "no stages on the campaign map\n";
        return 1;
    }
    if (!args.plot.empty() && !plotCampaign(played, args.plot)) {
        std::cerr << "cannot write the plot " << args.plot << "\n";
        return 1;
    }
    if (args.balance) {
        args.json ? printBalanceJson(std::cout, played) : printBalanceText(std::cout, played);
    } else {
        args.json ? printCampaignJson(std::cout, played) : printCampaignText(std::cout, played);
    }
    return 0;
}

// Random armies over the campaign's stages: how many battles end, and how long they take.
int randomArmies(const Arguments& args) {
    if (const std::string unreadable = CampaignMap::unreadableFile(); !unreadable.empty()) {
        std::cerr << "cannot read " << unreadable << "\n";
        return 1;
    }
    RandomArmyOptions options;
    options.runs = args.runs;
    options.seed = args.seed;
    options.frameTime = args.frameTime;
    options.timeLimit = args.timeLimit;
    if (args.trace) {
        options.observer = [](const std::string& stage) {
            std::cerr << "stage " << stage << "\n";
            return battleTrace(std::cerr);
        };
    }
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
    // The laboratory's offers follow the model player's profile, as the game's follow the
    // player's.
    PlayerProgress::setSource([] { return ProfileManager::getInstance()->getProfile(); });
    if (args->balance || args->campaign) {
        return campaign(*args);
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
