/*
 * Shows unit kinds as a horizontal list of tiles and turns a finished tap into a call to the click
 * listener or, for a locked kind, a toast. addTile() fills the list and items_ together, so an
 * index reported by the list finds its tile in items_. setUnits() and setLockUnits() append
 * without clearing, so their call order is the order of the tiles.
 */
#include "buildings/BarrackUnitsView.h"

#include "buildings/GridUnitView.h"
#include "catalogue/Resources.h"
#include "engine/ui/ListView.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/IOnClickListener.h"
#include "ui/Toast.h"

namespace {

constexpr int kListZ = 4;
// The tiles fill the band above the queue strip.
constexpr float kListBottom = 165;

}  // namespace

BarrackUnitsView::BarrackUnitsView(engine::Layer* layer) : WindowView(layer) {
    ResourceManager* resources = ResourceManager::getInstance();
    setBackgroundImage(Resources::BARRACKS_GRID_BACKGROUND);
    setTitleBackgroundImage(Resources::BARRACKS_TITLE);
    setCloseImage(Resources::BARRACKS_CLOSE_BTN);
    setTitle(resources->getString(Resources::STRING_BARRACKS));
    // Training costs gold: the status bar's counters stay in view above the window.
    keepBelowStatusBar();

    const engine::Size size = getContentSize();
    const float margin = static_cast<float>(itemMargin_);
    list_ = engine::ListView::create(engine::ListView::Direction::Horizontal,
                                     {size.width - margin * 2, size.height / 2 + 10});
    list_->setItemsMargin(margin);
    list_->setGravity(engine::ListView::Gravity::Center);
    list_->setBounceEnabled(true);
    list_->setClippingEnabled(true);
    list_->setPosition(margin, kListBottom);
    list_->setSelectionListener(
        [this](engine::ListView*, engine::ListView::SelectionEvent event, int index) {
            // Only the Ended event selects a tile; other selection events are ignored.
            if (event == engine::ListView::SelectionEvent::Ended)
                selected(index);
        });
    addChild(list_, kListZ);

    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getNumberOfCurrentTutorial() == 1)
        tutorial->startTutorial(1, 3);
}

void BarrackUnitsView::setUnits(const std::vector<UnitInfo*>& units) {
    for (UnitInfo* unit : units)
        addTile(unit, false);
}

void BarrackUnitsView::setLockUnits(const std::vector<UnitInfo*>& units) {
    for (UnitInfo* unit : units)
        addTile(unit, true);
}

void BarrackUnitsView::addTile(UnitInfo* unit, bool locked) {
    // A null unit adds nothing to either container, which keeps their indices equal.
    if (!unit)
        return;
    auto* tile = engine::makeAutoreleased<GridUnitView>(unit, locked);
    list_->pushBackItem(tile);
    // items_ holds plain pointers and keeps no tile alive, which is why remove() empties it.
    items_.push_back(tile);
}

void BarrackUnitsView::selected(int index) {
    // This also covers a selection that arrives after remove(), when items_ is empty.
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    GridUnitView* tile = items_[static_cast<std::size_t>(index)];
    if (tile->isLock()) {
        Toast::show(getParentLayer(),
                    ResourceManager::getInstance()->getString(Resources::STRING_BARRACK_UNIT_LOCK));
        return;
    }
    if (clickListener_)
        clickListener_->onCLick(tile->getUnitInfo());
}

void BarrackUnitsView::remove() {
    // Holds a reference until the function ends, so the object survives its own removal even if
    // WindowView::remove() releases the last other one.
    engine::RefPtr<BarrackUnitsView> keep(this);
    items_.clear();
    list_ = nullptr;
    WindowView::remove();
}
