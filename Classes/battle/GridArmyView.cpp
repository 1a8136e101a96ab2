/*
 * Draws one army's deployment grid and turns touches into moves on it. The DeploymentGrid decides
 * which icon is on which cell, while this layer holds the sprites and copies that state to them in
 * layOut(). A drag runs from onTouchBegan() through onTouchMoved() to a drop or a cancel, with
 * dragged_ holding the icon's index, or -1 when nothing is dragged. Dropping changes only the
 * grid, and the units get their new positions when writeBack() is called.
 */
#include "battle/GridArmyView.h"

#include "battle/UnitController.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "services/ResourceManager.h"
#include "ui/LabelFit.h"

namespace {

constexpr int kCellZ = 10;
constexpr int kIconZ = 15;
// Above kIconZ, so the dragged icon passes over the others.
constexpr int kDraggedZ = 16;
// The cell size when the cell picture is missing.
constexpr float kDefaultCell = 64;
// The title keeps this far from either end of its plate.
constexpr float kTitlePadding = 14;

engine::Texture* cellTexture(bool occupied) {
    return engine::TextureCache::instance().addImage(occupied ? Resources::BATTLE_GRID_BUCKET_ON
                                                              : Resources::BATTLE_GRID_BUCKET_OFF);
}

// The constructor needs this before it builds grid_, so the size is taken from the empty cell's
// picture and not from a sprite.
engine::Size cellSize() {
    engine::Texture* texture = cellTexture(false);
    return texture ? texture->contentSize() : engine::Size{kDefaultCell, kDefaultCell};
}

}  // namespace

GridArmyView::GridArmyView(const std::vector<std::unique_ptr<UnitController>>& units,
                           DeploymentGrid::SIDE side, float margin, const char* titleKey,
                           int columns, int rows)
    : grid_(columns, rows, cellSize(), side) {
    setTouchMode(Mode::OneByOne);
    setTouchEnabled(true);

    const engine::Size size = grid_.getSize();
    setContentSize(size);
    ResourceManager* resources = ResourceManager::getInstance();
    if (engine::Texture* window = resources->getTexture(Resources::BATTLE_GRID_WINDOW)) {
        engine::Sprite* picture = engine::Sprite::fromTexture(window);
        picture->setPosition(size.width / 2, size.height / 2);
        addChild(picture, 1);
    }
    // Without a title plate the text may take the grid's width. With a plate 200 points wide it
    // gets 200 - 2 * 14 = 172.
    float titleRoom = size.width;
    if (engine::Texture* title = resources->getTexture(Resources::BATTLE_GRID_TITLE)) {
        engine::Sprite* picture = engine::Sprite::fromTexture(title);
        titleRoom = picture->getContentSize().width;
        picture->setPosition(size.width / 2, size.height + picture->getContentSize().height / 2);
        addChild(picture, 2);
    }
    engine::Label* label = engine::Label::create(resources->getString(titleKey),
                                                 GameManager::getInstance()->getCurrentFont());
    fitLabelScale(*label, GameManager::FONT_SCALE_SMALL, titleRoom - 2 * kTitlePadding);
    label->setPosition(size.width / 2, size.height + label->getContentSize().height / 2);
    addChild(label, 3);

    // Sprites are added in cell order, so an index in cells_ is the grid's cell number. In a grid
    // of 3 columns, cell 4 is column 1, row 1, both counted from 0.
    for (int cell = 0; cell < grid_.getColumns() * grid_.getRows(); ++cell) {
        engine::Sprite* sprite = engine::Sprite::fromTexture(cellTexture(false));
        sprite->setPosition(grid_.getCellPosition(cell));
        addChild(sprite, kCellZ);
        cells_.push_back(sprite);
    }
    for (const auto& unit : units) {
        // A unit that finds the grid full gets no sprite. Skipping it here keeps the indices of
        // icons_ equal to the grid's icon indices, which layOut() and the drag rely on.
        if (grid_.addUnit(unit.get()) < 0) {
            continue;
        }
        engine::Sprite* icon = engine::Sprite::create(unit->getIconPath());
        icon->setFlippedX(side == DeploymentGrid::ENEMY);
        addChild(icon, kIconZ);
        icons_.push_back(icon);
    }
    layOut();

    const engine::Size window = engine::Director::instance().getVisibleSize();
    const float y = window.height / 2 - size.height / 2;
    if (side == DeploymentGrid::USER) {
        // Centres the grid in the part left of the margin, then moves it kSpacing further left.
        // With a margin of 480 and a grid 192 wide, x is 240 - 96 - 35 = 109.
        setPosition(margin / 2 - size.width / 2 - kSpacing, y);
    } else {
        // The same for the part right of the margin: in a window 960 wide with those numbers, x is
        // 480 + 35 + 240 - 96 = 659, which leaves 109 points on the right as well.
        setPosition(margin + kSpacing + (window.width - margin) / 2 - size.width / 2, y);
    }
}

// Places the dragged icon on its cell too, so a drag must set that icon's position after this
// call.
void GridArmyView::layOut() {
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i) {
        icons_[static_cast<std::size_t>(i)]->setPosition(
            grid_.getCellPosition(grid_.getIconCell(i)));
    }
    for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell) {
        cells_[static_cast<std::size_t>(cell)]->setTexture(
            cellTexture(grid_.isCellShownOccupied(cell)));
    }
}

bool GridArmyView::onTouchBegan(engine::Touch* touch) {
    if (!enabled_) {
        return false;
    }
    // Icons are children of this layer, so the touch has to be in the layer's own coordinates
    // before it is compared with their boxes.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i) {
        engine::Sprite* icon = icons_[static_cast<std::size_t>(i)];
        if (icon->getBoundingBox().contains(point)) {
            grid_.pickUp(i);
            dragged_ = i;
            icon->setZOrder(kDraggedZ);
            // Repaints the cell that pickUp() has just emptied. The next line then brings the icon
            // back under the finger.
            layOut();
            icon->setPosition(point);
            return true;
        }
    }
    return false;
}

void GridArmyView::onTouchMoved(engine::Touch* touch) {
    if (dragged_ >= 0) {
        icons_[static_cast<std::size_t>(dragged_)]->setPosition(
            convertToNodeSpace(touch->getLocation()));
    }
}

void GridArmyView::onTouchEnded(engine::Touch* touch) {
    if (dragged_ < 0) {
        return;
    }
    // The nearest cell is taken at any distance, so an icon let go outside the grid lands on a
    // cell at its edge.
    grid_.setToBucket(grid_.nearestCell(convertToNodeSpace(touch->getLocation())), dragged_);
    icons_[static_cast<std::size_t>(dragged_)]->setZOrder(kIconZ);
    dragged_ = -1;
    layOut();
    // Called last, when the drag is over and the sprites match the grid, so the listener sees the
    // finished arrangement.
    if (changeListener_) {
        changeListener_();
    }
}

// A cancelled drag puts the icon back on the cell it came from.
void GridArmyView::onTouchCancelled(engine::Touch*) {
    if (dragged_ < 0) {
        return;
    }
    // The icon's own cell is still recorded in the grid during a drag, and setting it there again
    // makes the cell show occupied. The listener is not called, as no icon has changed cells.
    grid_.setToBucket(grid_.getIconCell(dragged_), dragged_);
    icons_[static_cast<std::size_t>(dragged_)]->setZOrder(kIconZ);
    dragged_ = -1;
    layOut();
}
