#include "robot/WayHome.h"

#include <cstdio>

#include "catalogue/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "robot/RobotGame.h"
#include "robot/SceneSurvey.h"
#include "robot/ScreenNames.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/BlockView.h"
#include "tutorial/TutorialLayer.h"

namespace WayHome {

namespace {

// Frames after each press, long enough for a tap's gesture and a window's closing.
constexpr int kFramesAfterPress = 30;

// Whether a button shows a close picture (every window's close button's picture is named so).
bool showsClose(const engine::Node& node) {
    const auto* item = dynamic_cast<const engine::MenuItemSprite*>(&node);
    const auto* picture =
        item ? dynamic_cast<const engine::Sprite*>(item->getNormalImage()) : nullptr;
    return picture && picture->getTexture() &&
           picture->getTexture()->path().find("close") != std::string::npos;
}

// Where a player taps to close what is open: a tutorial's skip, the topmost close button, the
// deployment's or the pause menu's exit, the result's continue. Null when none shows.
const engine::Node* closeButton(const SceneSurvey::Survey& survey) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    const engine::Node* layer = scene ? scene->getChildAt(0) : nullptr;
    if (!layer)
        return nullptr;
    if (const auto* tutorial = dynamic_cast<const TutorialLayer*>(layer)) {
        if (tutorial->isActive() && tutorial->getBlockView())
            return tutorial->getBlockView()->getSkipButton();
    }
    for (const SceneSurvey::TouchTarget& target : survey.targets) {
        if (target.kind == SceneSurvey::TargetKind::Button && showsClose(*target.node))
            return target.node;
    }
    // Exit before Continue: a pause menu shows both, and only Exit leaves.
    ResourceManager* texts = ResourceManager::getInstance();
    for (const char* key : {Resources::STRING_EXIT, Resources::STRING_CONTINUE}) {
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
    bool tapFailed = false;  // the last press was a tap that changed no screen
    for (int press = 0; press < kMostPresses; ++press) {
        if (isHome(screen))
            return std::nullopt;
        // A close button while there is one (unless tapping it did nothing), else back.
        const engine::Node* close = tapFailed ? nullptr : closeButton(SceneSurvey::survey());
        const std::string before = screen;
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
        tapFailed = close && screen == before;
    }
    if (isHome(screen))
        return std::nullopt;
    return Fault{
        "never stuck: back keys and close buttons lead home",
        std::to_string(kMostPresses) + " presses from \"" + start + "\" end on \"" + screen + "\""};
}

}  // namespace WayHome
