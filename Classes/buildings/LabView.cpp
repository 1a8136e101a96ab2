/*
 * Builds the laboratory's window around one horizontal list and keeps items_ in the same order, so
 * that the index the list reports finds its tile. A finished tap goes from the list to select()
 * and on to the item listener. setItems() appends tiles while update() empties the row first, and
 * both bring the empty note in or out as needed.
 */
#include "buildings/LabView.h"

#include "buildings/LabItemView.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "services/ResourceManager.h"
#include "ui/IOnClickListener.h"

namespace {

constexpr int kListZ = 4;
// The tiles' height: the list is as tall as the pictures.
constexpr float kTileHeight = 260;
// The list's centre below the window's centre, leaving room for the title plate.
constexpr float kListDrop = 14;
// What the last purchase brought, at a size its numbers read.
constexpr float kResultScale = 0.55f;

}  // namespace

LabView::LabView(engine::Layer* layer) : WindowView(layer) {
    setBackgroundImage(Resources::LAB_BACKGROUND);
    setTitleBackgroundImage(Resources::LAB_TITLE);
    setCloseImage(Resources::LAB_CLOSE_BTN);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_LAB));
    // Improvements cost gold: the status bar's counters stay in view above the window.
    keepBelowStatusBar();

    const engine::Size size = getContentSize();
    // One margin is left free on each side: a window 800 wide gives a list of 800 - 48 = 752,
    // placed at x = 24.
    list_ = engine::ListView::create(engine::ListView::Direction::Horizontal,
                                     {size.width - 2 * kItemMargin, kTileHeight});
    list_->setGravity(engine::ListView::Gravity::Center);
    list_->setItemsMargin(kItemMargin);
    list_->setBounceEnabled(true);
    list_->setPosition(kItemMargin, (size.height - kTileHeight) / 2 - kListDrop);
    list_->setSelectionListener(
        [this](engine::ListView*, engine::ListView::SelectionEvent event, int index) {
            // Acting on the end of the selection alone gives one call for one tap.
            if (event == engine::ListView::SelectionEvent::Ended)
                select(index);
        });
    addChild(list_, kListZ);
}

void LabView::setItems(const LabModel::Items& items) {
    for (const auto& item : items) {
        auto* tile = engine::makeAutoreleased<LabItemView>(item.get());
        // The tag is taken before the tile is added, so it equals the tile's index in items_,
        // starting at 0.
        tile->setTag(static_cast<int>(items_.size()));
        list_->pushBackItem(tile);
        items_.push_back(tile);
    }
    if (items_.empty() && !emptyNote_) {
        const engine::Size size = getContentSize();
        emptyNote_ = engine::Label::create(
            ResourceManager::getInstance()->getString(Resources::STRING_LAB_EMPTY),
            GameManager::getInstance()->getCurrentFont(), size.width * 0.7f / 0.6f,
            engine::TextAlign::Center);
        emptyNote_->setScale(GameManager::FONT_SCALE_SMALL);
        emptyNote_->setPosition(size.width / 2, size.height / 2 - kListDrop);
        addChild(emptyNote_, kListZ);
    } else if (!items_.empty() && emptyNote_) {
        removeChild(emptyNote_);
        emptyNote_ = nullptr;
    }
}

void LabView::update(const LabModel::Items& items) {
    // The list and items_ must be emptied together: an entry left in either would shift the
    // indices that select() relies on.
    list_->removeAllItems();
    items_.clear();
    setItems(items);
}

void LabView::select(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || !itemListener_)
        return;
    // The listener receives a LabItemView pointer as void*, and must cast it back to that same
    // type.
    itemListener_->onCLick(items_[static_cast<std::size_t>(index)]);
}

void LabView::showResult(const std::string& text) {
    // The note is made once; later purchases only change its text.
    if (resultNote_ == nullptr) {
        const engine::Size size = getContentSize();
        // The width is divided by the scale applied below, so the text takes 80% of the window on
        // screen: at 800 wide, 640 / 0.55 is about 1163 before scaling.
        resultNote_ =
            engine::Label::create(text, GameManager::getInstance()->getCurrentFont(),
                                  size.width * 0.8f / kResultScale, engine::TextAlign::Center);
        resultNote_->setScale(kResultScale);
        addChild(resultNote_, kListZ + 1);
    }
    // The text is set before the height is read, since the position depends on it.
    resultNote_->setString(text);
    // Where the tiles leave room: in the middle of an empty window, else over the row's foot.
    const engine::Size size = getContentSize();
    const float height = resultNote_->getContentSize().height * kResultScale;
    resultNote_->setPosition(size.width / 2, items_.empty() ? size.height / 2 - kListDrop
                                                            : list_->getPositionY() + height / 2);
    // Both notes would sit in the same place. Only a note that already exists is hidden, and the
    // position above depends on items_, so rebuild the tiles before calling this.
    if (emptyNote_ != nullptr)
        emptyNote_->setVisible(false);
}

// The pointers to children are dropped before the base class takes the window down, so the getters
// then give null or an empty list.
void LabView::remove() {
    list_ = nullptr;
    items_.clear();
    emptyNote_ = nullptr;
    resultNote_ = nullptr;
    WindowView::remove();
}
