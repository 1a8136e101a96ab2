/*
 * Caps the scale at room divided by unscaled width: 200 in 100 gives at most 0.5.
 */
#include "ui/LabelFit.h"

#include <algorithm>

#include "engine/scene/Label.h"

void fitLabelScale(engine::Label& label, float scale, float room) {
    const float width = label.getContentSize().width;
    label.setScale(width > 0 ? std::min(scale, room / width) : scale);
}
