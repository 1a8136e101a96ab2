/*
 * Turns the tutorial dictionary into models that own their steps. createTutorials walks the
 * tutorials and their steps, and readStep fills one step from its entry; parts absent from an
 * entry keep the step's defaults, apart from the arrow's alignment, which is always set.
 */
#include "tutorial/TutorialConfig.h"

#include "tutorial/TutorialModel.h"

namespace {

engine::Vec2 pointOf(const engine::Dictionary& dictionary, const char* x, const char* y) {
    return {dictionary.floatValue(x), dictionary.floatValue(y)};
}

TutorialStep readStep(const engine::Dictionary& entry) {
    TutorialStep step;
    step.setDialog(entry.stringValue("dialog"));
    // The key's presence alone counts, whatever its value.
    step.setTutorMan(entry.find("tutor_man") != nullptr);
    if (const engine::Dictionary* arrow = entry.dictionaryValue("arrow")) {
        step.setArrowType(arrow->stringValue("arrow_type"));
        step.setArrowStartPoint(pointOf(*arrow, "start_point_x", "start_point_y"));
        step.setArrowEndPoint(pointOf(*arrow, "end_point_x", "end_point_y"));
        // TutorialLayer tilts the arrow one way for "right" and the other way for any other word,
        // so a missing one must become "right" here.
        const std::string& aligment = arrow->stringValue("arrow_aligment");
        step.setArrowAligment(aligment.empty() ? "right" : aligment);
    } else {
        step.setArrowAligment("right");
    }
    if (const engine::Dictionary* erease = entry.dictionaryValue("erease")) {
        const engine::Vec2 from = pointOf(*erease, "start_point_x", "start_point_y");
        const engine::Vec2 to = pointOf(*erease, "end_point_x", "end_point_y");
        // The file gives two corners, the step keeps origin and size: (100, 50) to (180, 110)
        // becomes 80 by 60 at (100, 50).
        step.setErease({from.x, from.y, to.x - from.x, to.y - from.y});
    }
    if (const engine::Dictionary* buildMenu = entry.dictionaryValue("build_menu")) {
        step.setBuildMenu(true);
        step.setBuildMenuBtn(buildMenu->stringValue("build_menu_btn"));
    }
    return step;
}

}  // namespace

std::vector<std::unique_ptr<TutorialModel>> TutorialConfig::createTutorials() const {
    std::vector<std::unique_ptr<TutorialModel>> tutorials;
    const engine::Array* list = arrayValue("tutorials");
    if (!list)
        return tutorials;
    for (const engine::Value& item : *list) {
        auto model = std::make_unique<TutorialModel>();
        const engine::Dictionary* tutorial = item.asDictionary();
        const engine::Array* steps = tutorial ? tutorial->arrayValue("steps") : nullptr;
        if (steps) {
            for (const engine::Value& entry : *steps) {
                if (const engine::Dictionary* step = entry.asDictionary())
                    model->addStep(readStep(*step));
            }
        }
        // Added even when the item has no steps, so a tutorial's index still matches its place in
        // the file.
        tutorials.push_back(std::move(model));
    }
    return tutorials;
}
