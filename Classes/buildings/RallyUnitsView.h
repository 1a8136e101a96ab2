// The left part of the rally window: the soldiers not on the grid, one row per kind.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class IOnTouchListener;
class RallyModel;
class RallyScrollView;
class RallyUnitView;

// Made with engine::makeAutoreleased on the rally window, which holds it. The models stay the
// controller's; the rows point at them.
class RallyUnitsView : public engine::Layer {
public:
    explicit RallyUnitsView(engine::Layer* layer);

    // One row per unit kind, in order of first appearance.
    void setItems(const std::vector<RallyModel*>& models);
    // Back into the list: nothing if that soldier is listed, else into its kind's row, else a
    // new row at the end.
    void setItemByModel(RallyModel* model);
    // Out of the list; a row left empty goes.
    void removeItemByModel(RallyModel* model);
    // Not owned; given to every row.
    void setOnItemTouchListener(IOnTouchListener* listener);
    void scrollingEnable(bool enabled);
    RallyScrollView* getScrollView() const { return list_; }
    // The rows, top first.
    std::vector<RallyUnitView*> getRows() const;
    void remove();

private:
    void appendRow(RallyModel* model);

    engine::Sprite* background_ = nullptr;
    RallyScrollView* list_ = nullptr;
    IOnTouchListener* listener_ = nullptr;
};
