// The laboratory's window: the offered improvements as a row of tiles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/LabModel.h"
#include "ui/WindowView.h"

namespace engine {
class Label;
class ListView;
}  // namespace engine
class IOnClickListener;
class LabItemView;

// A window on the base layer (make it with engine::makeAutoreleased; the layer holds it) with a
// horizontal list of LabItemViews. Tapping a tile calls the item listener with the tile. With
// no offers it says so. Listeners are borrowed and must outlive the window.
class LabView : public WindowView {
public:
    static constexpr int kItemMargin = 24;

    explicit LabView(engine::Layer* layer);

    // Adds a tile for each offer (the models are borrowed).
    void setItems(const LabModel::Items& items);
    // Removes every tile and builds them again.
    void update(const LabModel::Items& items);
    void setOnItemClickListener(IOnClickListener* listener) { itemListener_ = listener; }
    // Under the tiles, what the last purchase brought, until the window closes.
    void showResult(const std::string& text);
    // Null until showResult.
    engine::Label* getResultNote() const { return resultNote_; }
    void remove() override;

    const std::vector<LabItemView*>& getItemViews() const { return items_; }
    engine::ListView* getList() const { return list_; }
    // The "nothing to improve" note, or null while there are tiles.
    engine::Label* getEmptyNote() const { return emptyNote_; }

private:
    void select(int index);

    // Children, kept by the node tree.
    engine::ListView* list_ = nullptr;
    std::vector<LabItemView*> items_;
    engine::Label* emptyNote_ = nullptr;
    engine::Label* resultNote_ = nullptr;
    IOnClickListener* itemListener_ = nullptr;
};
