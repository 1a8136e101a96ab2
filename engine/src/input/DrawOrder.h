// Where a node stands in the running scene's drawing order, for input that goes topmost first.
// Internal to the engine.
#pragma once

#include <optional>
#include <vector>

namespace engine {

class Node;

// A key that sorts nodes in the order they are drawn: a node drawn later (on top) has the
// greater key. Comparing two keys lexicographically compares the nodes' drawing order.
using DrawOrderKey = std::vector<int>;

// The key of `node` under `root`, or nothing when the node is not below `root` or it, or one of
// its ancestors, is invisible.
std::optional<DrawOrderKey> drawOrderKey(const Node* node, const Node* root);

}  // namespace engine
