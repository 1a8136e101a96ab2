/*
 * Keeps the soldiers who are not on the grid in a scrolling list, grouped by unit kind. The list's
 * own items are the record: getRows reads them afresh, and adding or removing a soldier searches
 * those rows. A row is made for the first soldier of a kind and dropped with the last. The touch
 * listener is remembered here so that later rows get it too.
 */
#include "buildings/RallyUnitsView.h"

#include <algorithm>

#include "buildings/RallyModel.h"
#include "buildings/RallyScrollView.h"
#include "buildings/RallyUnitView.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

constexpr float kItemsMargin = 6;
constexpr float kListInset = 8;
// Under the rows, how the list and the grid work; the rows keep the room above it.
constexpr float kHintRoom = 84;
constexpr float kHintScale = 0.4f;

}  // namespace

RallyUnitsView::RallyUnitsView(engine::Layer* layer) {
    background_ = engine::Sprite::fromTexture(
        ResourceManager::getInstance()->getTexture(Resources::RALLY_LIST_VIEW));
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);

    // With a background of 230 by 400 the list is 214 by 300 and sits at (8, 92), so its top edge
    // is 8 points below the background's, and the hint has the 84 points underneath.
    list_ = engine::makeAutoreleased<RallyScrollView>(
        engine::Size{size.width - 2 * kListInset, size.height - 2 * kListInset - kHintRoom});
    list_->setItemsMargin(kItemsMargin);
    list_->setGravity(engine::ListView::Gravity::Start);
    list_->setClippingEnabled(true);
    list_->setPosition(kListInset, kListInset + kHintRoom);
    addChild(list_, 1);
    // The wrap width is divided by the scale because the label is shrunk afterwards: at a width of
    // 230, 206 / 0.4 = 515 points of text come out 206 wide.
    engine::Label* hint = engine::Label::create(
        ResourceManager::getInstance()->getString(Resources::STRING_RALLY_HINT),
        GameManager::getInstance()->getCurrentFont(), (size.width - 3 * kListInset) / kHintScale,
        engine::TextAlign::Center);
    hint->setScale(kHintScale);
    hint->setPosition(size.width / 2, kListInset + kHintRoom / 2);
    addChild(hint, 1);
    layer->addChild(this);
}

void RallyUnitsView::setItems(const std::vector<RallyModel*>& models) {
    for (RallyModel* model : models)
        setItemByModel(model);
}

std::vector<RallyUnitView*> RallyUnitsView::getRows() const {
    std::vector<RallyUnitView*> rows;
    for (std::size_t i = 0; i < list_->getItemCount(); ++i)
        rows.push_back(static_cast<RallyUnitView*>(list_->getItem(i)));
    return rows;
}

void RallyUnitsView::setItemByModel(RallyModel* model) {
    const std::vector<RallyUnitView*> rows = getRows();
    for (RallyUnitView* row : rows) {
        // The check goes by unit and post id, so giving back a soldier who is already listed
        // leaves the count as it is.
        if (row->containModel(*model))
            return;
    }
    for (RallyUnitView* row : rows) {
        if (row->checkGroup(*model)) {
            row->addModel(model);
            return;
        }
    }
    appendRow(model);
}

void RallyUnitsView::appendRow(RallyModel* model) {
    auto* row = engine::makeAutoreleased<RallyUnitView>();
    // The model goes in before the picture, because addImage takes the name and the first count
    // from it.
    row->addModel(model);
    row->addImage(engine::Sprite::create(model->getPath()));
    row->setOnItemTouchListener(listener_);
    list_->pushBackItem(row);
}

void RallyUnitsView::removeItemByModel(RallyModel* model) {
    const std::vector<RallyUnitView*> rows = getRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& held = rows[i]->getModels();
        if (std::find(held.begin(), held.end(), model) == held.end())
            continue;
        // The rows were copied from the list in the same order, so i is also the item's index
        // there. The loop ends right after, as the indexes no longer match once an item is gone.
        if (rows[i]->removeModel(model) == 0)
            list_->removeItem(i);
        return;
    }
}

void RallyUnitsView::setOnItemTouchListener(IOnTouchListener* listener) {
    listener_ = listener;
    for (RallyUnitView* row : getRows())
        row->setOnItemTouchListener(listener);
}

void RallyUnitsView::scrollingEnable(bool enabled) {
    list_->setScrollEnabled(enabled);
}

void RallyUnitsView::remove() {
    removeAllChildren();
    list_ = nullptr;
    background_ = nullptr;
    // Leaving the parent comes last, since it may release this object; no member is touched after
    // it.
    removeFromParent();
}
