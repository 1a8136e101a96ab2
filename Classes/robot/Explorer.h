// The explorer: a seeded run of random actions on the whole game (mostly taps on what can be
// touched, some random taps and drags, back keys, wall-clock jumps, the app sent to the
// background and back, the game closed and started again), with the game's rules checked after
// every action.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "profile/SaveFileCheck.h"
#include "robot/Fault.h"
#include "robot/ProfileSnapshot.h"
#include "robot/SceneSurvey.h"
#include "robot/SpendLedger.h"

class RobotGame;

class Explorer {
public:
    struct Options {
        uint64_t seed = 1;
        int actions = 1000;
        // Stop after this step (replaying a run up to a fault); 0 for the whole run.
        int until = 0;
        // The writable folder, where a fault's screenshot goes beside the save.
        std::string folder;
        // Plays on after a fault (the same actions as without), noting each different fault
        // once (faults on one screen that differ only in numbers outside the texts they quote
        // are one), instead of stopping at the first.
        bool keepGoing = false;
        // Told each step's number before its action is played (to leave a note should the
        // game crash in it).
        std::function<void(int step)> beforeStep;
    };

    // A fault and where it was seen.
    struct Finding {
        Fault fault;
        int step = 0;
        std::string screen;
        // Its picture beside the save ("" when none could be drawn).
        std::string screenshot;
    };

    // The most findings one run lists when it plays on after faults (the rest are counted).
    static constexpr std::size_t kMostFindings = 100;

    struct Outcome {
        int stepsRun = 0;
        // Every screen and window seen after an action (ScreenNames' names).
        std::set<std::string> screens;
        std::vector<Finding> findings;
        // Different faults seen beyond kMostFindings (each is still in the log).
        int unlisted = 0;
        // The picture of the last step of a run replayed --until a step.
        std::string lastScreenshot;
    };

    // `log` receives one line per action, with its step number. The game starts as a new
    // player, on the save in the writable folder (replaced).
    Explorer(Options options, std::ostream& log);
    ~Explorer();

    Outcome run();

private:
    enum class Kind {
        Tap,
        TapAnywhere,
        Drag,
        Power,
        Back,
        Wait,
        WallJump,
        Background,
        Restart,
        Home
    };
    struct Action {
        Kind kind = Kind::Wait;
        engine::Vec2 from;
        engine::Vec2 to;
        int frames = 0;
        int64_t seconds = 0;
        std::string what;  // for the log
    };
    // A fight on screen, as the battle prices it.
    struct Fight {
        const void* scene = nullptr;
        bool ended = false;
        SpendLedger::SettledBattle prices;
    };

    Action choose(const SceneSurvey::Survey& survey, const std::string& screen);
    Action tapOn(const SceneSurvey::Survey& survey);
    Action drag(const SceneSurvey::Survey& survey);
    // A power's button on the battle's power bar, then a spot of the field; a plain wait when
    // the bar shows none.
    Action usePower(const SceneSurvey::Survey& survey);
    // Plays the action; a fault it meets itself (a restart that reads back another profile, a
    // way home that does not get there).
    std::optional<Fault> perform(const Action& action);
    // The rules, after an action: every one that broke.
    Faults check(const SceneSurvey::Survey& survey, const std::optional<Fight>& before);
    static std::optional<Fight> fightOnScreen();
    // A picture of the screen beside the save, named after the step; "" when none was drawn.
    std::string screenshot(int step);

    uint64_t draw(uint64_t below);
    double unit();
    engine::Vec2 anywhere();
    engine::Vec2 pointIn(const engine::Rect& area);

    Options options_;
    std::ostream& log_;
    std::mt19937_64 random_;
    std::unique_ptr<RobotGame> game_;
    std::optional<SaveFileCheck> saveCheck_;
    ProfileSnapshot profile_;
};
