/*
 * Sizes buttons from their pictures or labels and spaces them vertically. fitLabelOnButton()
 * scales the label before it calls sizeBareButtonByLabel(), which measures the label at its
 * current scale; offsetBelow() reads the buttons' heights, so it belongs after both.
 */
#include "battle/BattleButtons.h"

#include <limits>

#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"
#include "ui/LabelFit.h"

void sizeBareButtonByLabel(engine::MenuItem& button, const engine::Label& label) {
    const engine::Size size = button.getContentSize();
    if (size.width > 0 && size.height > 0) {
        return;
    }
    const engine::Size text = label.getContentSize();
    button.setContentSize({text.width * label.getScaleX(), text.height * label.getScaleY()});
}

float offsetBelow(const engine::MenuItem& upper, const engine::MenuItem& lower, float gap) {
    // Heights of 40 and 60 with a gap of 10 give -(20 + 30 + 10) = -60.
    return -(upper.getContentSize().height / 2 + lower.getContentSize().height / 2 + gap);
}

void fitLabelOnButton(engine::Label& label, engine::MenuItem& button, float scale, float padding) {
    const float width = button.getContentSize().width;
    fitLabelScale(label, scale,
                  width > 0 ? width - 2 * padding : std::numeric_limits<float>::max());
    sizeBareButtonByLabel(button, label);
}
