// What every node that shows text offers: its text, so tools and tests can find a node by what
// it reads. The headless driver finds labels this way: walk the tree and
// dynamic_cast<const TextNode*>(node), then compare getString().
#pragma once

#include <string>

namespace engine {

// Horizontal placement of each line within a text node's width.
enum class TextAlign { Left, Center, Right };

class TextNode {
public:
    virtual ~TextNode() = default;
    // The text as it was set, in UTF-8.
    virtual const std::string& getString() const = 0;
};

}  // namespace engine
