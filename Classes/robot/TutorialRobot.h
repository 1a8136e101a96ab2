// The tutorial robot: a new player who does only what the tutorials show. On each step it reads
// the overlay's hole and arrow from the running scene and taps the hole (or drags along the
// arrow); between two tutorials it does only what starts the next one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/Geometry.h"
#include "robot/TutorialSteps.h"

class RobotGame;
namespace engine {
class Node;
}

class TutorialRobot {
public:
    // How long a tap may change nothing before the robot gives up, in game seconds.
    static constexpr int kPatienceSeconds = 10;
    // How long a fight may last, in game seconds (the battle's limit and its result's delay).
    static constexpr int kLongestFightSeconds = 200;

    struct Outcome {
        bool ok = false;
        // The step the robot was on ("tutorial 3, step 4", "between tutorials 5 and 6").
        std::string step;
        std::string problem;
        std::string screenshot;
    };

    // `log` receives a line for each tap and drag. The game starts as a new player on the save
    // in the writable folder (replaced).
    explicit TutorialRobot(std::ostream& log);
    ~TutorialRobot();

    Outcome run();

private:
    // What a tap can change: the screen and its windows, the tutorial's step, the profile's
    // counts, and the text of each label shown.
    struct Look {
        std::string state;
        std::map<const engine::Node*, std::string> texts;
    };
    static Look look();
    // Watches the screen for a second before each move: the labels that change by themselves
    // (timers, counters) do not show that the move did something.
    void watchRestless();
    bool differs(const Look& before, const Look& now) const;

    // Follows the step shown; the problem when it cannot.
    std::optional<std::string> follow(const TutorialSteps::Step& step);
    // Does what starts the next tutorial; the problem when nothing does.
    std::optional<std::string> betweenTutorials(const std::string& screen);
    // Runs frames until the look changes; false when it did not in `seconds`.
    bool waitForChange(const Look& before, int seconds);
    void tap(engine::Vec2 point, const std::string& what);
    Outcome fail(std::string problem);
    int nextTutorial() const;

    std::ostream& log_;
    std::unique_ptr<RobotGame> game_;
    // The step the robot is on, and the last tutorial step it followed.
    std::string where_ = "the start";
    std::string lastStep_ = "the start";
    std::set<const engine::Node*> restless_;
};
