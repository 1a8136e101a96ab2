/*
 * Turns the tutorial overlay into plain data and that data into one gesture. shown() copies the
 * step, hole and arrow out of the running scene, and follow() decides from that copy alone,
 * without touching the scene.
 */
#include "robot/TutorialSteps.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "robot/SceneSurvey.h"
#include "tutorial/ArrowView.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialManager.h"

namespace TutorialSteps {

std::optional<Step> shown() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    const auto* overlay =
        scene ? dynamic_cast<const TutorialLayer*>(scene->getChildAt(0)) : nullptr;
    if (!overlay || !overlay->isActive())
        return std::nullopt;
    const TutorialManager* tutorials = TutorialManager::getInstance();
    Step step;
    step.tutorial = tutorials->getNumberOfCurrentTutorial();
    // Number 0 marks an overlay that is active while no tutorial is under way.
    step.number = tutorials->isNowTutorial() ? tutorials->getNumberOfCurrentStep() : 0;
    const engine::Rect& hole = overlay->getErease();
    // An origin with either coordinate at 0 counts as no hole, and step.hole stays empty.
    if (hole.origin.x != 0 && hole.origin.y != 0)
        step.hole = hole;
    const ArrowView* arrow = overlay->getArrowView();
    if (arrow && arrow->isVisible()) {
        step.pointArrow = arrow->getType() == ArrowView::POINT;
        step.lineArrow = arrow->getType() == ArrowView::LINE;
        step.arrowStart = overlay->convertToWorldSpace(arrow->getStart());
        step.arrowEnd = overlay->convertToWorldSpace(arrow->getEnd());
    }
    return step;
}

std::string name(const Step& step) {
    return "tutorial " + std::to_string(step.tutorial) + ", step " + std::to_string(step.number);
}

std::optional<Gesture> follow(const Step& step) {
    // A line arrow wins over any hole, as the drag needs both of its ends.
    if (step.lineArrow)
        return Gesture{true, step.arrowStart, step.arrowEnd, "along the arrow"};
    if (!SceneSurvey::isEmpty(step.hole)) {
        // A 300 by 80 hole is wide, so an arrow inside it decides the spot; a 240 by 240 one is
        // not, and its middle is tapped. An arrow that starts outside a wide hole is passed over
        // as well.
        const bool wide =
            step.hole.size.width > kWidestButton || step.hole.size.height > kWidestButton;
        if (step.pointArrow && wide && step.hole.contains(step.arrowStart)) {
            return Gesture{false, step.arrowStart, step.arrowStart,
                           "where the arrow points in the hole"};
        }
        const engine::Vec2 middle = SceneSurvey::centre(step.hole);
        return Gesture{false, middle, middle, "in the hole's middle"};
    }
    // An arrow without a hole gives no gesture, which the robot reports as a problem.
    if (step.pointArrow)
        return std::nullopt;
    const engine::Vec2 middle = SceneSurvey::centre(SceneSurvey::kScreen);
    return Gesture{false, middle, middle, "on the dialog"};
}

}  // namespace TutorialSteps
