// One tile of the laboratory window: an improvement with its price and changed numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine
class LabItemModel;

// A node the size of its picture ("lab_item_image/<name>.png"), origin at its lower left; the
// laboratory's list selects it. The model is borrowed from the LabModel and must outlive the
// tile (the window rebuilds its tiles whenever the model is updated).
class LabItemView : public engine::Node {
public:
    explicit LabItemView(LabItemModel* model);

    LabItemModel* getModel() const { return model_; }
    // Takes the tile off its parent.
    void remove();

    const engine::Label* getNameLabel() const { return name_; }
    const engine::Label* getPriceLabel() const { return price_; }
    const std::vector<engine::Label*>& getParamLabels() const { return params_; }

    // "<before> → <after>" in the shortest plain form of each number.
    static std::string paramText(float before, float after);

private:
    LabItemModel* model_;
    // Children, kept by the node tree.
    engine::Sprite* picture_;
    engine::Label* price_;
    engine::Label* name_;
    std::vector<engine::Label*> params_;
};
