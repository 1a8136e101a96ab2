// The barracks window: the unit tiles (trainable first, then locked) and the training queue.
#pragma once

#include <vector>

#include "ui/WindowView.h"

namespace engine {
class ListView;
}
class GridUnitView;
class IOnClickListener;
class UnitInfo;

// Made with engine::makeAutoreleased on the base layer (the layer holds it). A tap on a trainable
// tile tells the click listener with the tile's UnitInfo*; a tap on a locked one shows the
// "barrack_unit_lock" toast. Lives until remove().
class BarrackUnitsView : public WindowView {
public:
    explicit BarrackUnitsView(engine::Layer* layer);

    // Append one tile per unit.
    void setUnits(const std::vector<UnitInfo*>& units);
    void setLockUnits(const std::vector<UnitInfo*>& units);
    // Not owned; null for none.
    void setOnClickListener(IOnClickListener* listener) { clickListener_ = listener; }
    void remove() override;

    engine::ListView* getList() const { return list_; }
    const std::vector<GridUnitView*>& getItems() const { return items_; }

private:
    void addTile(UnitInfo* unit, bool locked);
    void selected(int index);

    engine::ListView* list_ = nullptr;
    IOnClickListener* clickListener_ = nullptr;
    int itemMargin_ = 15;
    std::vector<GridUnitView*> items_;
};
