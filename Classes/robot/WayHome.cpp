#include "robot/WayHome.h"

#include <cstdio>

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "app/SoundMenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "robot/RobotGame.h"
#include "robot/SceneSurvey.h"
#include "robot/ScreenNames.h"
#include "tutorial/BlockView.h"
#include "tutorial/TutorialLayer.h"
#include "ui/WindowView.h"

namespace WayHome {

namespace {

// Frames after each press, long enough for a tap's gesture and a window's closing.
constexpr int kFramesAfterPress = 30;

// The topmost shown window's close button, in drawing order.
const engine::Node* topmostCloseButton(const engine::Node& node) {
    const engine::Node* found = nullptr;
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* window = dynamic_cast<const WindowView*>(child.get())) {
            if (window->getCloseButton() && window->getCloseButton()->isVisible())
                found = window->getCloseButton();
        }
        if (const engine::Node* below = topmostCloseButton(*child))
            found = below;
    }
    return found;
}

// Where a player taps to close what is open: a tutorial's skip, the topmost window's close
// button, the result's continue, the deployment's or the pause menu's exit. Null when none
// shows.
const engine::Node* closeButton(const SceneSurvey::Survey& survey) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    const engine::Node* layer = scene ? scene->getChildAt(0) : nullptr;
    if (!layer)
        return nullptr;
    if (const auto* tutorial = dynamic_cast<const TutorialLayer*>(layer)) {
        if (tutorial->isActive() && tutorial->getBlockView())
            return tutorial->getBlockView()->getSkipButton();
    }
    if (const engine::Node* close = topmostCloseButton(*layer))
        return close;
    ResourceManager* texts = ResourceManager::getInstance();
    for (const char* key : {Resources::STRING_CONTINUE, Resources::STRING_EXIT}) {
        if (const SceneSurvey::TouchTarget* button =
                SceneSurvey::buttonReading(survey, texts->getString(key))) {
            return button->node;
        }
    }
    return nullptr;
}

std::string at(engine::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %.0f", point.x, point.y);
    return text;
}

}  // namespace

bool isHome(const std::string& screen) {
    return screen == "base" || screen == "title";
}

std::optional<Fault> goHome(RobotGame& game, std::vector<std::string>& presses) {
    std::string screen = ScreenNames::current();
    const std::string start = screen;
    for (int press = 0; press < kMostPresses; ++press) {
        if (isHome(screen))
            return std::nullopt;
        const engine::Node* close = press % 2 == 1 ? closeButton(SceneSurvey::survey()) : nullptr;
        if (close) {
            const engine::Vec2 middle = SceneSurvey::centre(SceneSurvey::worldBox(*close));
            presses.push_back("tap " + at(middle) + " (close, on " + screen + ")");
            game.driver().tap(middle);
        } else {
            presses.push_back("back (on " + screen + ")");
            game.driver().pressBack();
        }
        game.settle(kFramesAfterPress);
        screen = ScreenNames::current();
    }
    if (isHome(screen))
        return std::nullopt;
    return Fault{
        "never stuck: back keys and close buttons lead home",
        std::to_string(kMostPresses) + " presses from \"" + start + "\" end on \"" + screen + "\""};
}

}  // namespace WayHome
