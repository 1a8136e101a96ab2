/*
 * Plays a fresh save from launch until all the tutorials have ended, then checks the save on disk.
 * run() repeats one move: it learns which labels change by themselves, reads the screen and the
 * overlay, and either follows the step shown or does what leads to the next tutorial. Both kinds
 * of move take a look first, act, and wait until a later look differs. where_ and lastStep_ carry
 * the robot's place into the log and into the outcome that fail() builds, while restless_ holds
 * good for a single move.
 */
#include "robot/TutorialRobot.h"

#include <cstdio>
#include <filesystem>

#include "battle/BattleScene.h"
#include "battle/LevelWinView.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapConfig.h"
#include "campaign/LevelsMapItemConfig.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/ProfileStorage.h"
#include "robot/ProfileSnapshot.h"
#include "robot/RobotGame.h"
#include "robot/SceneSurvey.h"
#include "robot/ScreenNames.h"
#include "services/ResourceManager.h"

namespace {

// nextTutorial() and the check at the end of run() both count from 1 to this number. The message
// about the missing win spells it out in words, so the two must change together.
constexpr int kTutorials = 7;
// Moves before the robot gives up on a run that goes round in circles.
constexpr int kMostMoves = 500;
// Frames run after a change is seen, so that what follows it (a menu that opens and then cuts
// its hole, a window's entrance) has finished before the next step is read.
constexpr int kFramesToSettle = 45;
// How long the screen is watched before a tap for labels that change by themselves, in frames.
constexpr int kFramesToWatch = 66;
// How often the screen is looked at while waiting, in frames.
constexpr int kFramesBetweenLooks = 6;
// On the base, the tutorials that start by themselves get this long before the robot goes to
// battle for the next.
constexpr int kFramesForAStart = 120;
// Half a second, at the 60 frames a second that waitForChange() reckons with.
constexpr int kFramesOfADrag = 30;

// The scene's first child is taken as the screen's layer; null while no scene runs.
const engine::Node* runningLayer() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? scene->getChildAt(0) : nullptr;
}

// The first shown node of type T in the running scene, depth first in drawing order.
template <class T>
const T* firstShown(const engine::Node& node) {
    // The node passed in is not tested itself, only what lies under it. A hidden child is skipped
    // with its whole subtree, so a visible view inside a hidden parent does not count as shown.
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* found = dynamic_cast<const T*>(child.get()))
            return found;
        if (const T* below = firstShown<T>(*child))
            return below;
    }
    return nullptr;
}

std::string at(engine::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
    return text;
}

// Takes the first stage of the first group in the map's config, or -1 when there is no group or
// the first group has no stage.
int firstStageId() {
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    const auto groups = map.getItems();
    if (groups.empty() || groups.front()->getLevels().empty())
        return -1;
    return LevelConfig(groups.front()->getLevels().front()).getId();
}

std::string text(const char* key) {
    return ResourceManager::getInstance()->getString(key);
}

}  // namespace

TutorialRobot::TutorialRobot(std::ostream& log) : log_(log) {}

// Defined here because destroying the unique_ptr needs the complete RobotGame, which the header
// only declares.
TutorialRobot::~TutorialRobot() = default;

TutorialRobot::Look TutorialRobot::look() {
    Look seen;
    seen.state = ScreenNames::current();
    // Step 4 of tutorial 3, with an 80 by 60 hole at (100, 200) and a point arrow at (140, 230),
    // adds "|3.4|100,200,80,60|10|140,230". Coordinates are rounded to whole points, so tiny
    // movements mostly go unnoticed.
    if (const std::optional<TutorialSteps::Step> step = TutorialSteps::shown()) {
        char shown[160];
        std::snprintf(shown, sizeof shown, "|%d.%d|%.0f,%.0f,%.0f,%.0f|%d%d|%.0f,%.0f",
                      step->tutorial, step->number, step->hole.minX(), step->hole.minY(),
                      step->hole.size.width, step->hole.size.height, step->pointArrow,
                      step->lineArrow, step->arrowStart.x, step->arrowStart.y);
        seen.state += shown;
    }
    // These numbers reveal a tap that alters the profile but neither the screen's name nor the
    // step. The bar between them keeps 1 and 12 apart from 11 and 2.
    const ProfileSnapshot profile = ProfileSnapshot::current();
    for (long long value : {static_cast<long long>(profile.tutorials.size()),
                            static_cast<long long>(profile.grid.size()),
                            static_cast<long long>(profile.unitJobs.size()),
                            static_cast<long long>(profile.buildJobs.size()),
                            static_cast<long long>(profile.soldiers.size()), profile.coins,
                            profile.diamonds, static_cast<long long>(profile.level)}) {
        seen.state += "|" + std::to_string(value);
    }
    // Texts are kept per label, outside the state string, so that differs() can pass over single
    // restless labels. The node's address serves only as a key and is not followed later, so it
    // may outlive the label.
    for (const SceneSurvey::ShownText& text : SceneSurvey::survey().texts)
        seen.texts[text.node] = text.text;
    return seen;
}

// Compares two looks taken 66 frames apart. The set is rebuilt for each move, as its keys are
// addresses of labels that may be gone by the next one.
void TutorialRobot::watchRestless() {
    restless_.clear();
    const Look first = look();
    game_->settle(kFramesToWatch);
    const Look second = look();
    // Both directions are needed: the first look's labels reveal texts that changed or vanished,
    // the second's reveal labels that appeared.
    for (const auto* texts : {&first.texts, &second.texts}) {
        for (const auto& [node, text] : *texts) {
            const auto& other = texts == &first.texts ? second.texts : first.texts;
            const auto found = other.find(node);
            if (found == other.end() || found->second != text)
                restless_.insert(node);
        }
    }
}

// A different state settles it at once. Otherwise the labels are compared both ways, so one that
// appears or vanishes counts as a change too, unless it is restless.
bool TutorialRobot::differs(const Look& before, const Look& now) const {
    if (before.state != now.state)
        return true;
    for (const auto* texts : {&before.texts, &now.texts}) {
        const auto& other = texts == &before.texts ? now.texts : before.texts;
        for (const auto& [node, text] : *texts) {
            if (restless_.count(node))
                continue;
            const auto found = other.find(node);
            if (found == other.end() || found->second != text)
                return true;
        }
    }
    return false;
}

// Ten seconds are 600 frames, looked at up to 100 times. The settling frames after a change come
// on top of that limit.
bool TutorialRobot::waitForChange(const Look& before, int seconds) {
    const int frames = seconds * 60;
    for (int run = 0; run < frames; run += kFramesBetweenLooks) {
        game_->settle(kFramesBetweenLooks);
        if (differs(before, look())) {
            game_->settle(kFramesToSettle);
            return true;
        }
    }
    return false;
}

void TutorialRobot::tap(engine::Vec2 point, const std::string& what) {
    log_ << where_ << ": tap " << at(point) << " " << what << "\n";
    game_->driver().tap(point);
}

// Goes by the running game's profile and returns the lowest tutorial not yet recorded, or 0 when
// none is left.
int TutorialRobot::nextTutorial() const {
    const ProfileSnapshot profile = ProfileSnapshot::current();
    for (int tutorial = 1; tutorial <= kTutorials; ++tutorial) {
        if (!profile.hasTutorial(tutorial))
            return tutorial;
    }
    return 0;
}

std::optional<std::string> TutorialRobot::follow(const TutorialSteps::Step& step) {
    where_ = TutorialSteps::name(step);
    lastStep_ = where_;
    // Must come before the gesture, or a change in the gesture's own frames would already be part
    // of the look compared against.
    const Look before = look();
    const std::optional<TutorialSteps::Gesture> gesture = TutorialSteps::follow(step);
    if (!gesture)
        return "the step points at " + at(step.arrowStart) + " but shows nothing to tap";
    std::string done;
    if (gesture->drag) {
        log_ << where_ << ": drag " << at(gesture->from) << " to " << at(gesture->to) << " "
             << gesture->what << "\n";
        game_->driver().drag(gesture->from, gesture->to, kFramesOfADrag);
        done = "a drag " + gesture->what;
    } else {
        tap(gesture->from, gesture->what);
        done = "a tap at " + at(gesture->from) + " " + gesture->what;
    }
    if (waitForChange(before, kPatienceSeconds))
        return std::nullopt;
    return done + " changed nothing for " + std::to_string(kPatienceSeconds) + " game seconds";
}

// Chooses one action by the screen's name, then waits for a change. A screen without a branch,
// such as the base when the next tutorial is not the sixth, gets no tap, only the wait. An empty
// result means that something changed, not that the tutorial began; run() then reads the screen
// anew.
std::optional<std::string> TutorialRobot::betweenTutorials(const std::string& screen) {
    const int next = nextTutorial();
    where_ = "before tutorial " + std::to_string(next) + ", after " + lastStep_;
    const Look before = look();
    const SceneSurvey::Survey survey = SceneSurvey::survey();
    auto tapButton = [&](const char* key) -> std::optional<std::string> {
        const SceneSurvey::TouchTarget* button = SceneSurvey::buttonReading(survey, text(key));
        if (!button)
            return "no button reads \"" + text(key) + "\" on " + screen;
        tap(SceneSurvey::centre(button->visibleArea), "on \"" + text(key) + "\"");
        return std::nullopt;
    };
    auto tapFirst = [&](const engine::Node* node, const char* what) -> std::optional<std::string> {
        if (!node)
            return std::string("no ") + what + " shows on " + screen;
        tap(SceneSurvey::centre(SceneSurvey::worldBox(*node)), std::string("on the ") + what);
        return std::nullopt;
    };
    const engine::Node* layer = runningLayer();
    std::optional<std::string> problem;
    int patience = kPatienceSeconds;
    if (screen == "title") {
        problem = tapButton(Resources::STRING_PLAY);
    } else if (screen.find("level-up") != std::string::npos) {
        // Matched by part of the name and ahead of the battle and map screens, so a level-up is
        // dealt with first wherever its name appears.
        problem = tapButton(Resources::STRING_CONTINUE);
    } else if (screen == "battle / result") {
        const auto* result = dynamic_cast<const BattleScene*>(layer)->getResultWindow();
        // No stars counts as a defeat and ends the run; Continue is tapped only after a win.
        if (result->getWinStarCount() == 0)
            return "the battle was lost";
        problem = tapButton(Resources::STRING_CONTINUE);
    } else if (screen == "battle / deployment") {
        problem = tapButton(Resources::STRING_BATTLE_BEGIN);
    } else if (screen == "battle") {
        // No tap here, only a longer wait of at most 12000 frames. An earlier change just ends
        // this move, and the next one waits afresh.
        patience = kLongestFightSeconds;
    } else if (screen == "campaign map / stage window") {
        problem = tapFirst(firstShown<LevelsItemView>(*layer), "first stage");
    } else if (screen == "campaign map") {
        problem = tapFirst(firstShown<LevelesMapItemView>(*layer), "first stage group");
    } else if (screen == "base" && next == 6) {
        // Tutorial 6 starts in a fight: once nothing else starts by itself, on to battle.
        game_->settle(kFramesForAStart);
        // Whatever began during those frames is left to the next move, so the battle button is not
        // tapped over it.
        if (differs(before, look()))
            return std::nullopt;
        problem = tapButton(Resources::STRING_TO_BATTLE);
    }
    if (problem)
        return problem;
    if (waitForChange(before, patience))
        return std::nullopt;
    return "nothing on " + screen + " starts tutorial " + std::to_string(next) + " in " +
           std::to_string(patience) + " game seconds";
}

// Needs game_ alive, since its driver takes the picture, which goes into the save file's folder.
// When that fails, the path stays empty and the problem is still reported.
TutorialRobot::Outcome TutorialRobot::fail(std::string problem) {
    Outcome outcome;
    outcome.step = where_;
    outcome.problem = std::move(problem);
    const std::string picture =
        (std::filesystem::path(ProfileStorage::savePath()).parent_path() / "tutorial-robot.png")
            .string();
    if (game_->driver().screenshot(picture))
        outcome.screenshot = picture;
    return outcome;
}

TutorialRobot::Outcome TutorialRobot::run() {
    std::error_code error;
    // Removed before RobotGame is made, so that the game starts without earlier progress. The
    // error code keeps a failed removal from throwing.
    std::filesystem::remove(ProfileStorage::savePath(), error);
    game_ = std::make_unique<RobotGame>();
    for (int move = 0; move < kMostMoves; ++move) {
        if (nextTutorial() == 0)
            break;
        // This runs frames itself, so the screen and the step are read after it; read earlier,
        // they could be out of date by the time of the tap.
        watchRestless();
        const std::string screen = ScreenNames::current();
        const std::optional<TutorialSteps::Step> step = TutorialSteps::shown();
        std::optional<std::string> problem = step ? follow(*step) : betweenTutorials(screen);
        if (problem)
            return fail(*problem);
    }
    // Judged again from the disk, so progress that was never saved fails the run. Running out of
    // moves ends up here too: if tutorial 4 is the first one missing, the message says 3.
    const ProfileSnapshot saved = ProfileSnapshot::onDisk();
    for (int tutorial = 1; tutorial <= kTutorials; ++tutorial) {
        if (!saved.hasTutorial(tutorial)) {
            return fail("the save records tutorials ended up to " + std::to_string(tutorial - 1) +
                        " after " + std::to_string(kMostMoves) + " moves");
        }
    }
    if (!saved.stagesWon.count(firstStageId()))
        return fail("all seven tutorials ended, but the save records no win of the first stage");
    Outcome outcome;
    outcome.ok = true;
    // Ends the game on success; after fail() it lives on as long as the robot does.
    game_.reset();
    return outcome;
}
