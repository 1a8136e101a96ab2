// Fitting a label's text into the room a button or plate leaves for it.
#pragma once

namespace engine {
class Label;
}

// Scales `label` uniformly to `scale`, or to less when the text at that scale would be wider than
// `room`, so a long translation shrinks whole instead of running over its button.
void fitLabelScale(engine::Label& label, float scale, float room);
