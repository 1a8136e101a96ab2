// The power bar at the bottom right of the battle screen: one button per power brought.
#pragma once

#include <functional>
#include <vector>

#include "catalogue/Power.h"
#include "engine/scene/Layer.h"
#include "powers/PowerItemView.h"

class PowersView : public engine::Layer {
public:
    // One item per power, in order, from the right edge of the screen leftwards, a quarter of
    // an item's width apart; all on `layer` (borrowed).
    static PowersView* create(engine::Node* layer, const std::vector<Power*>& powers);

    // Gives every item the listener of its button.
    void setOnItemClickListener(const std::function<void(int type)>& listener);
    // Lights the item of the Power::PowerType and sets the others idle; idle items whose count
    // is used up leave the bar, the others keep their places. 0 sets every item idle.
    void setItemEnable(int type);
    // Takes every item off the screen, then the bar.
    void remove();
    const std::vector<PowerItemView*>& getItems() const { return items_; }

private:
    std::vector<PowerItemView*> items_;
};
