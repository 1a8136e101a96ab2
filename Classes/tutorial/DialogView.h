// The tutorial's dialog: a text on a dark band along the bottom of the screen.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/TextNode.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

// The band covers the bottom third of the visible screen; the text is centred on it.
class DialogView : public engine::Layer {
public:
    static constexpr uint8_t kBandAlpha = 100;
    static constexpr float kTextScale = 0.45f;

    DialogView();

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setTextAligment(engine::TextAlign alignment);
    // Takes the dialog off its parent.
    void remove();

    engine::Label* getLabel() const { return label_; }

private:
    std::string text_;
    // Children, kept by the node tree.
    engine::Label* label_;
    engine::LayerColor* band_;
};
