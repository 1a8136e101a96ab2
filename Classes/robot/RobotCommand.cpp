/*
 * Turns the command line's raw strings into checked options, plays the chosen robot and reports
 * the outcome as text and an exit code. parse stops at the first value it refuses; run needs a
 * data folder and hands over to explore or tutorial. Both of those set a crash note before the
 * robot plays and clear it once the robot returns, so the note speaks only for a crash during
 * play. The exit code is 0 when the robot reports no fault, 1 when it does and 2 when there is no
 * data folder.
 */
#include "robot/RobotCommand.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/app/Application.h"
#include "robot/CrashNote.h"
#include "robot/Explorer.h"
#include "robot/ScreenNames.h"
#include "robot/TutorialRobot.h"

namespace RobotCommand {

namespace {

// The whole text has to be the number: from_chars skips no leading space, and the check on `last`
// refuses trailing characters, so "12x" and "" both fail, as does a number too large for the type.
// `value` may already be overwritten when the result is false ("0" with a least of 1), so a caller
// must drop it then.
template <class Number>
bool readNumber(const std::string& text, Number& value, Number least) {
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && last == end && value >= least;
}

// The options that reproduce this run's game: the data, the language and the window.
std::string gameOptions() {
    const engine::AppOptions& options = engine::Application::options();
    std::string line = " --data-dir " + options.dataFolder;
    if (!options.resourceFolder.empty())
        line += " --resources " + options.resourceFolder;
    if (!options.language.empty())
        line += " --lang " + options.language;
    return line;
}

// Whether a screen was seen: as it stands, or with more windows open on it (a bare screen
// counts only when seen with no window).
bool reached(const std::set<std::string>& seen, const std::string& screen) {
    for (const std::string& name : seen) {
        if (name == screen)
            return true;
        // The separator is part of the prefix: "A / B" is reached by "A / B / C" but not by "A /
        // BC". A bare "A" is not reached by "A / B".
        const bool bare = screen.find(" / ") == std::string::npos;
        if (!bare && name.rfind(screen + " / ", 0) == 0)
            return true;
    }
    return false;
}

int explore(const Options& options, const std::string& program) {
    Explorer::Options run;
    run.seed = options.seed;
    run.actions = options.actions;
    run.until = options.until;
    run.folder = engine::Application::options().dataFolder;
    run.keepGoing = options.keepGoing;
    // Keeps the run's seed and full action count and puts the step in --until: a fault at step 42
    // of seed 7 gives "--seed 7 --actions 1000 --until 42".
    auto replay = [&](int step) {
        return program + " --robot explore --seed " + std::to_string(options.seed) + " --actions " +
               std::to_string(options.actions) + " --until " + std::to_string(step) + gameOptions();
    };
    // The note has to name the step before it is played, since a crashed process can no longer
    // work it out. The lambda refers to locals of this function, which outlive the explorer's run.
    run.beforeStep = [&](int step) {
        CrashNote::set(
            "FAULT at step " + std::to_string(step) +
            ": the game crashed (the report above says where)\n  replay: " + replay(step));
    };
    Explorer explorer(run, std::cout);
    const Explorer::Outcome outcome = explorer.run();
    CrashNote::clear();
    std::cout << "explored seed " << options.seed << ": " << outcome.stepsRun << " actions\n";
    std::string reachedList, missed;
    // The conditional yields the string itself, so each listed screen is appended to exactly one
    // of the two.
    for (const std::string& screen : ScreenNames::all())
        (reached(outcome.screens, screen) ? reachedList : missed) += "\n  " + screen;
    std::cout << "screens reached:" << reachedList
              << "\nscreens not reached:" << (missed.empty() ? " none" : missed) << "\n";
    if (!outcome.lastScreenshot.empty())
        std::cout << "screenshot: " << outcome.lastScreenshot << "\n";
    for (const Explorer::Finding& finding : outcome.findings) {
        std::cout << "FAULT at step " << finding.step << " on " << finding.screen << ": "
                  << finding.fault.invariant << ": " << finding.fault.detail << "\n";
        if (!finding.screenshot.empty())
            std::cout << "  screenshot: " << finding.screenshot << "\n";
        std::cout << "  replay: " << replay(finding.step) << "\n";
    }
    if (outcome.unlisted > 0)
        std::cout << "FAULTS not listed: " << outcome.unlisted << " more (each in the log above)\n";
    if (outcome.findings.empty())
        return 0;
    // front() needs the return above: it is undefined on an empty list. The summary goes to
    // standard error, apart from the play's log on standard output.
    std::fprintf(stderr, "The explorer found %zu fault(s); the first at step %d: %s\n",
                 outcome.findings.size(), outcome.findings.front().step,
                 outcome.findings.front().fault.invariant.c_str());
    return 1;
}

int tutorial() {
    TutorialRobot robot(std::cout);
    CrashNote::set("tutorial robot FAILED: the game crashed (the report above says where)");
    const TutorialRobot::Outcome outcome = robot.run();
    CrashNote::clear();
    if (outcome.ok) {
        std::cout << "tutorial robot: all seven tutorials ended and the first stage won\n";
        return 0;
    }
    std::cout << "tutorial robot FAILED at " << outcome.step << ": " << outcome.problem << "\n";
    if (!outcome.screenshot.empty())
        std::cout << "screenshot: " << outcome.screenshot << "\n";
    std::fprintf(stderr, "Tutorial robot failed at %s\n", outcome.step.c_str());
    return 1;
}

}  // namespace

std::optional<Options> parse(const Given& given, std::string& error) {
    Options options;
    if (given.mode.empty()) {
        if (!given.seed.empty() || !given.actions.empty() || !given.until.empty() ||
            given.keepGoing) {
            error = "--seed, --actions, --until and --keep-going need --robot explore";
        }
        return std::nullopt;
    }
    options.mode = given.mode;
    if (options.mode != "tutorial" && options.mode != "explore") {
        error = "--robot is tutorial or explore, not " + given.mode;
        return std::nullopt;
    }
    const bool explorer = options.mode == "explore";
    if (!explorer && (!given.seed.empty() || !given.actions.empty() || !given.until.empty() ||
                      given.keepGoing)) {
        error = "--seed, --actions, --until and --keep-going are the explorer's";
        return std::nullopt;
    }
    // The type is spelled out because Number is deduced from both `value` and `least`: a uint64_t
    // and the int 0 would conflict. The two int options below need no help. An empty text skips
    // the read, so the default in Options stands.
    if (!given.seed.empty() && !readNumber<uint64_t>(given.seed, options.seed, 0)) {
        error = "bad value for --seed: " + given.seed;
        return std::nullopt;
    }
    if (!given.actions.empty() && !readNumber(given.actions, options.actions, 1)) {
        error = "bad value for --actions: " + given.actions;
        return std::nullopt;
    }
    // The least is 1, so an explicit "--until 0" is refused; the whole run is asked for by leaving
    // the option out.
    if (!given.until.empty() && !readNumber(given.until, options.until, 1)) {
        error = "bad value for --until: " + given.until;
        return std::nullopt;
    }
    options.keepGoing = given.keepGoing;
    return options;
}

int run(const Options& options, const std::string& program) {
    const std::string& folder = engine::Application::options().dataFolder;
    // Checked before the robot starts, because playing overwrites a save: the folder must be one
    // the user named.
    if (folder.empty()) {
        std::fputs("--robot needs --data-dir DIR: the robot replaces the save file there\n",
                   stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return options.mode == "explore" ? explore(options, program) : tutorial();
}

}  // namespace RobotCommand
