/*
 * Plays a seeded run as a loop: survey the screen, choose an action from the survey, perform it,
 * survey again and check the rules. Every choice draws from the one generator, random_, so adding,
 * removing or reordering a draw changes every later action of a seed. The survey taken after an
 * action serves both its check and the next choice. profile_ carries the last checked snapshot
 * from step to step, so that changes in the profile can be judged against it. run() must create
 * the game and the save check before the other steps use them.
 */
#include "robot/Explorer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/SaveCommands.h"
#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelModel.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "powers/PowerItemView.h"
#include "profile/ProfileStorage.h"
#include "robot/ProfileChecks.h"
#include "robot/RobotGame.h"
#include "robot/SceneChecks.h"
#include "robot/ScreenNames.h"
#include "robot/TutorialSteps.h"
#include "robot/WayHome.h"

namespace {

// Frames run after each action before the rules are checked: a tap's gesture is recognised a
// quarter of a second after the finger lifts.
constexpr int kFramesAfterAction = 20;
// The length of a tutorial's drag; a tutorial's tap carries it too, but perform() does not read it
// for taps.
constexpr int kFramesOfADrag = 30;
// The longest wall-clock jump: three days.
constexpr double kLongestJumpSeconds = 3 * 24 * 3600;
// Out of 1000: how often each action is chosen (in a fight, waiting takes the place of most
// random taps, so that battles end).
struct Weights {
    // Each row below adds up to 1000, the range of the roll in choose(). A change to one weight
    // should be balanced by another, or the roll runs past the last weight into the plain wait.
    int tap, tapAnywhere, drag, power, back, wait, wallJump, background, restart, home;
};
constexpr Weights kWeights{600, 70, 100, 0, 60, 70, 50, 20, 10, 20};
constexpr Weights kFightWeights{400, 20, 60, 80, 40, 350, 20, 10, 5, 15};
// Where a power is aimed: the part of the screen the battlefield shows between the bars.
constexpr engine::Rect kFieldBetweenBars{100, 150, 760, 280};

std::string at(engine::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %.0f", point.x, point.y);
    return text;
}

const char* kindName(SceneSurvey::TargetKind kind) {
    switch (kind) {
        case SceneSurvey::TargetKind::Button:
            return "button";
        case SceneSurvey::TargetKind::Widget:
            return "widget";
        case SceneSurvey::TargetKind::Item:
            return "list item";
        case SceneSurvey::TargetKind::Area:
            return "area";
        case SceneSurvey::TargetKind::Field:
            break;
    }
    return "field";
}

// Faults on one screen that differ only in their numbers (where a text lies, how much gold),
// not in the texts they quote, are one fault.
std::string sameKind(const Fault& fault, const std::string& screen) {
    std::string key = screen + ": " + fault.invariant + ":";
    bool quoted = false;
    for (char c : fault.detail) {
        // Each quote mark flips the state, so digits are dropped only outside quotes: the detail
        // "Level 3" at 40, with its first two words quoted, keeps the 3 and loses the 40.
        quoted = quoted != (c == '"');
        if (quoted || c < '0' || c > '9')
            key += c;
    }
    return key;
}

}  // namespace

// The generator is seeded from options_ because the parameter has been moved from by then; this
// relies on options_ being declared before random_.
Explorer::Explorer(Options options, std::ostream& log)
    : options_(std::move(options)), log_(log), random_(options_.seed) {}

// Defined here, where RobotGame is a complete type, because the header only declares it and the
// unique_ptr must be able to delete it.
Explorer::~Explorer() = default;

// Gives 0 to below - 1. A zero bound gives 0 and uses up no random number.
uint64_t Explorer::draw(uint64_t below) {
    return below == 0 ? 0 : random_() % below;
}

double Explorer::unit() {
    // The top 53 bits, as many as a double holds exactly, scaled by 2 to the power -53: from 0 up
    // to but not including 1.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

engine::Vec2 Explorer::anywhere() {
    return pointIn(SceneSurvey::kScreen);
}

engine::Vec2 Explorer::pointIn(const engine::Rect& area) {
    // A braced list is evaluated from left to right, so x takes the first draw and y the second on
    // every compiler.
    return {area.minX() + static_cast<float>(unit()) * area.size.width,
            area.minY() + static_cast<float>(unit()) * area.size.height};
}

std::optional<Explorer::Fight> Explorer::fightOnScreen() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The battle is looked for only as the first child of the running scene; an empty result means
    // that no loaded fight was found there.
    const auto* battle = scene ? dynamic_cast<const BattleScene*>(scene->getChildAt(0)) : nullptr;
    const LevelController* controller = battle ? battle->getLevelController() : nullptr;
    if (!controller || !controller->isLoaded())
        return std::nullopt;
    const LevelModel* model = controller->getModel();
    // The scene's address serves as the fight's identity, so that check() can tell whether two
    // readings are of the same battle.
    return Fight{battle,
                 controller->isBattleEnd(),
                 {model->getNeededCoins(), model->getRewardGold(), model->getRewardExp(),
                  controller->isWin()}};
}

Explorer::Action Explorer::tapOn(const SceneSurvey::Survey& survey) {
    std::vector<const SceneSurvey::TouchTarget*> targets;
    // Fields are left out here; they can still be hit by a random tap, a drag or a power.
    for (const SceneSurvey::TouchTarget& target : survey.targets) {
        if (target.kind != SceneSurvey::TargetKind::Field)
            targets.push_back(&target);
    }
    if (targets.empty()) {
        const engine::Vec2 point = anywhere();
        return {Kind::TapAnywhere, point, point, 0, 0, "tap " + at(point) + " (nothing to touch)"};
    }
    const SceneSurvey::TouchTarget& target = *targets[draw(targets.size())];
    // One tap in four lands at a random point of the visible area, the others at its centre.
    const engine::Vec2 point =
        draw(4) == 0 ? pointIn(target.visibleArea) : SceneSurvey::centre(target.visibleArea);
    return {Kind::Tap, point, point, 0, 0, "tap " + at(point) + " (" + kindName(target.kind) + ")"};
}

// From something touchable (a soldier in a list, a tile) onto a picture (a grid's cell), onto
// something else touchable, or anywhere.
Explorer::Action Explorer::drag(const SceneSurvey::Survey& survey) {
    // Both random ends are drawn first and stand whenever no target or picture replaces them.
    engine::Vec2 from = anywhere();
    if (!survey.targets.empty() && draw(4) != 0)
        from = SceneSurvey::centre(survey.targets[draw(survey.targets.size())].visibleArea);
    engine::Vec2 to = anywhere();
    // 0 aims at a picture, 1 at a touch target, and 2 keeps the random point, as does a survey
    // with nothing of the kind drawn.
    const uint64_t onto = draw(3);
    if (onto == 0 && !survey.pictures.empty()) {
        // Clipped to the screen, so the centre is a point a finger can reach; a picture wholly
        // outside leaves the random point.
        const engine::Rect box = SceneSurvey::intersection(
            survey.pictures[draw(survey.pictures.size())].box, SceneSurvey::kScreen);
        if (!SceneSurvey::isEmpty(box))
            to = SceneSurvey::centre(box);
    } else if (onto == 1 && !survey.targets.empty()) {
        to = SceneSurvey::centre(survey.targets[draw(survey.targets.size())].visibleArea);
    }
    // From 4 to 30 frames.
    const int frames = 4 + static_cast<int>(draw(27));
    return {Kind::Drag,
            from,
            to,
            frames,
            0,
            "drag " + at(from) + " to " + at(to) + " in " + std::to_string(frames) + " frames"};
}

Explorer::Action Explorer::usePower(const SceneSurvey::Survey& survey) {
    std::vector<const SceneSurvey::TouchTarget*> buttons;
    for (const SceneSurvey::TouchTarget& target : survey.targets) {
        // A power's button is known by a PowerItemView among its ancestors; the walk starts at the
        // parent, so the target itself is not tested.
        for (const engine::Node* up = target.node->getParent(); up; up = up->getParent()) {
            if (dynamic_cast<const PowerItemView*>(up)) {
                buttons.push_back(&target);
                break;
            }
        }
    }
    if (buttons.empty())
        return {Kind::Wait, {}, {}, kFramesAfterAction, 0, "wait (no power to use)"};
    const engine::Vec2 button = SceneSurvey::centre(buttons[draw(buttons.size())]->visibleArea);
    const engine::Vec2 spot = pointIn(kFieldBetweenBars);
    return {Kind::Power, button, spot,
            0,           0,      "power " + at(button) + ", then the field at " + at(spot)};
}

Explorer::Action Explorer::choose(const SceneSurvey::Survey& survey, const std::string& screen) {
    // A tutorial's step is followed half the time, as a new player mostly does.
    if (const std::optional<TutorialSteps::Step> step = TutorialSteps::shown()) {
        const std::optional<TutorialSteps::Gesture> gesture = TutorialSteps::follow(*step);
        // The coin is tossed only when the step has a gesture; otherwise, or when the toss fails,
        // the weighted choice below is made.
        if (gesture && draw(2) == 0) {
            const std::string what =
                TutorialSteps::name(*step) + ": " +
                (gesture->drag ? "drag " + at(gesture->from) + " to " + at(gesture->to)
                               : "tap " + at(gesture->from)) +
                " " + gesture->what;
            return {gesture->drag ? Kind::Drag : Kind::Tap,
                    gesture->from,
                    gesture->to,
                    kFramesOfADrag,
                    0,
                    what};
        }
    }
    const bool fighting = screen == "battle";
    const Weights& w = fighting ? kFightWeights : kWeights;
    int roll = static_cast<int>(draw(1000));
    // Takes each weight off the roll in turn until it falls below zero. Outside a fight a roll of
    // 650 less 600 for tap leaves 50, and less 70 for tapAnywhere gives -20, so tapAnywhere is
    // chosen. A weight of 0 is never chosen, as the roll is still zero or more when it is reached.
    auto pick = [&roll](int weight) {
        roll -= weight;
        return roll < 0;
    };
    if (pick(w.tap))
        return tapOn(survey);
    if (pick(w.tapAnywhere)) {
        const engine::Vec2 point = anywhere();
        return {Kind::TapAnywhere, point, point, 0, 0, "tap " + at(point) + " (anywhere)"};
    }
    if (pick(w.drag))
        return drag(survey);
    if (pick(w.power))
        return usePower(survey);
    if (pick(w.back))
        return {Kind::Back, {}, {}, 0, 0, "back"};
    if (pick(w.wait)) {
        // 30 to 600 frames in a fight, 30 to 300 elsewhere.
        const int frames = 30 + static_cast<int>(draw(fighting ? 571 : 271));
        return {Kind::Wait, {}, {}, frames, 0, "wait " + std::to_string(frames) + " frames"};
    }
    if (pick(w.wallJump)) {
        // Spreads the jumps evenly over orders of magnitude, from 1 second to the longest: a draw
        // of 0.5 gives the square root of 259200, about 509 seconds. An even spread over seconds
        // would hardly ever give a short jump.
        const auto seconds =
            static_cast<int64_t>(std::llround(std::exp(unit() * std::log(kLongestJumpSeconds))));
        return {Kind::WallJump,
                {},
                {},
                0,
                seconds,
                "wall clock on by " + std::to_string(seconds) + " s"};
    }
    if (pick(w.background)) {
        // 0 to 3599 seconds, so always under an hour.
        const auto seconds = static_cast<int64_t>(draw(3600));
        return {Kind::Background,
                {},
                {},
                0,
                seconds,
                "to the background for " + std::to_string(seconds) + " s, and back"};
    }
    if (pick(w.restart))
        return {Kind::Restart, {}, {}, 0, 0, "game closed and started again"};
    if (pick(w.home))
        return {Kind::Home, {}, {}, 0, 0, "back keys and close buttons to the base"};
    return {Kind::Wait, {}, {}, kFramesAfterAction, 0, "wait"};
}

// Actions that break out of the switch share the settling frames at the end. A wait has run its
// own frames, and a restart or a way home returns its own result, so these return early.
std::optional<Fault> Explorer::perform(const Action& action) {
    engine::HeadlessDriver& driver = game_->driver();
    switch (action.kind) {
        case Kind::Tap:
        case Kind::TapAnywhere:
            driver.tap(action.from);
            break;
        case Kind::Drag:
            driver.drag(action.from, action.to, action.frames);
            break;
        case Kind::Power:
            driver.tap(action.from);
            // The button's tap has to be recognised before the field is tapped, or the two could
            // not work as separate gestures.
            game_->settle(kFramesAfterAction);
            driver.tap(action.to);
            break;
        case Kind::Back:
            driver.pressBack();
            break;
        case Kind::Wait:
            game_->settle(action.frames);
            return std::nullopt;
        case Kind::WallJump:
            driver.advanceWall(action.seconds);
            break;
        case Kind::Background:
            driver.sendToBackground();
            // The clock moves while the game is in the background, so the game meets the lost time
            // on its return.
            driver.advanceWall(action.seconds);
            driver.bringToForeground();
            break;
        case Kind::Restart: {
            // Must be taken before the restart, while the running game still holds the profile
            // that the one read back is compared with.
            const ProfileSnapshot held = ProfileSnapshot::current();
            game_->restart();
            const ProfileSnapshot read = ProfileSnapshot::current();
            if (auto fault = ProfileChecks::readBack(held, read))
                return fault;
            return std::nullopt;
        }
        case Kind::Home: {
            std::vector<std::string> presses;
            std::optional<Fault> fault = WayHome::goHome(*game_, presses);
            for (const std::string& press : presses)
                log_ << "    " << press << "\n";
            return fault;
        }
    }
    game_->settle(kFramesAfterAction);
    return std::nullopt;
}

// Needs saveCheck_ to be set, and `before` to be read ahead of the action. It compares the new
// snapshot with profile_ and then replaces it, so calling it twice for one step would hide that
// step's changes from the second call.
Faults Explorer::check(const SceneSurvey::Survey& survey, const std::optional<Fight>& before) {
    const ProfileSnapshot now = ProfileSnapshot::current();
    Faults faults;
    add(faults, ProfileChecks::balances(now));
    add(faults, ProfileChecks::soldiers(now));
    add(faults, ProfileChecks::saveFile(*saveCheck_));
    std::optional<SpendLedger::SettledBattle> settled;
    const std::optional<Fight> after = fightOnScreen();
    // Only the step in which the same battle goes from running to ended passes its prices on, so
    // one battle is not settled twice in the ledger.
    if (before && after && before->scene == after->scene && !before->ended && after->ended)
        settled = after->prices;
    add(faults, SpendLedger(profile_, now, engine::clock().wallSeconds(), settled).check());
    for (Fault& fault : SceneChecks::check(survey))
        faults.push_back(std::move(fault));
    // The baseline for the next step; it must be replaced only after the ledger has used the old
    // one.
    profile_ = now;
    return faults;
}

std::string Explorer::screenshot(int step) {
    // Seed 1 at step 42 gives explore-1-42.png, so runs with different seeds do not overwrite each
    // other's pictures.
    const std::string picture =
        (std::filesystem::path(options_.folder) /
         ("explore-" + std::to_string(options_.seed) + "-" + std::to_string(step) + ".png"))
            .string();
    return game_->driver().screenshot(picture) ? picture : std::string();
}

Explorer::Outcome Explorer::run() {
    Outcome outcome;
    std::error_code error;
    // Done before the game is created, so that it starts without a save. The error code keeps a
    // failed removal from throwing.
    std::filesystem::remove(ProfileStorage::savePath(), error);
    game_ = std::make_unique<RobotGame>();
    saveCheck_.emplace(SaveCommands::knownIds());
    profile_ = ProfileSnapshot::current();
    SceneSurvey::Survey survey = SceneSurvey::survey();
    std::set<std::string> seen;
    // With 1000 actions, an `until` of 50 stops at 50, while 0 or 2000 plays all 1000.
    const int last =
        options_.until > 0 ? std::min(options_.until, options_.actions) : options_.actions;
    for (int step = 1; step <= last; ++step) {
        const std::string screen = ScreenNames::current();
        const Action action = choose(survey, screen);
        // The flush matters: the line is out before the action is played, so a crash in it still
        // leaves the step in the log.
        log_ << "step " << step << ": " << action.what << " on " << screen << std::endl;
        if (options_.beforeStep)
            options_.beforeStep(step);
        // Read before the action, as the action itself may end the fight.
        const std::optional<Fight> before = fightOnScreen();
        Faults faults;
        add(faults, perform(action));
        survey = SceneSurvey::survey();
        // The rules are checked only when the action met no fault of its own; otherwise profile_
        // stays at the last snapshot checked.
        if (faults.empty())
            faults = check(survey, before);
        outcome.stepsRun = step;
        outcome.screens.insert(ScreenNames::current());
        // Steps start at 1, so an `until` of 0 never matches.
        if (step == options_.until)
            outcome.lastScreenshot = screenshot(step);
        bool found = false;
        for (Fault& fault : faults) {
            // The key is remembered for the whole run, so a fault that stays on a screen is logged
            // and listed once rather than at each step.
            if (!seen.insert(sameKind(fault, ScreenNames::current())).second)
                continue;
            log_ << "    fault: " << fault.invariant << ": " << fault.detail << "\n";
            // Past the limit a fault is still logged and counted, but no picture is drawn for it.
            if (outcome.findings.size() == kMostFindings) {
                ++outcome.unlisted;
                continue;
            }
            // The first new fault of a step draws the picture and later ones reuse its path;
            // `found` is set only after a finding is added, so back() has one to read.
            outcome.findings.push_back(
                {std::move(fault), step, ScreenNames::current(),
                 found ? outcome.findings.back().screenshot : screenshot(step)});
            found = true;
        }
        // Tested after the inner loop, so that a run stopping here still reports every new fault
        // of the step.
        if (found && !options_.keepGoing)
            break;
    }
    game_.reset();
    return outcome;
}
