// One row of the rally window's list: the soldiers of one kind, with their number.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class IOnTouchListener;
class RallyModel;

// A touch that begins on the row tells the item-touch listener with the row's last soldier; the
// row never keeps the touch, so the window sees it too. The models stay the controller's.
class RallyUnitView : public engine::Widget {
public:
    RallyUnitView() = default;

    // The row's picture (the first soldier's), with the kind's name beside it.
    void addImage(engine::Sprite* picture);
    void addModel(RallyModel* model);
    // Takes the model out of the row; the number of models left.
    int removeModel(RallyModel* model);
    // Whether the row holds a model equal to `model`.
    bool containModel(const RallyModel& model) const;
    // Whether the row is for the model's unit kind.
    bool checkGroup(const RallyModel& model) const;
    void updateCountLabel();
    void setOnItemTouchListener(IOnTouchListener* listener) { listener_ = listener; }

    const std::vector<RallyModel*>& getModels() const { return models_; }
    engine::Label* getCountLabel() const { return countLabel_; }

    // Tells the listener of a touch that begins on the row, and never claims it: the row may go
    // (its last soldier picked up) while the list and the window follow the touch.
    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::Label* countLabel_ = nullptr;
    std::vector<RallyModel*> models_;
    IOnTouchListener* listener_ = nullptr;
};
