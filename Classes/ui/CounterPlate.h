// The layout the status bar's gold and diamond counters share.
#pragma once

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace CounterPlate {

// Makes `view` the background's size and adds the background centred on its lower edge, the
// icon over the background's left end and an empty label for the count over the background's
// centre, all three as children of the view; returns the label.
engine::Label* layOut(engine::Node& view, engine::Sprite* background, engine::Sprite* icon);

}  // namespace CounterPlate
