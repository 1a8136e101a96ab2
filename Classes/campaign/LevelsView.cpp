/*
 * Builds the stage window: the constructor sets the pictures, title and cost note, and moves a
 * running stage tutorial on to its tile step. setLevels then hangs the tiles in rows below the
 * title plate, and the listener and touch switch are passed to the tiles collected in items_. That
 * list only refers to the tiles, which belong to the window as its children.
 */
#include "campaign/LevelsView.h"

#include "campaign/LevelsItemView.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kStageTutorial = 4;
constexpr int kStageTutorialTileStep = 3;
// The note under the tiles: its scale and the height of its middle above the window's bottom.
constexpr float kNoteScale = 0.4f;
constexpr float kNoteY = 24;

}  // namespace

LevelsView::LevelsView(engine::Layer* layer) : WindowView(layer) {
    setBackgroundImage(Resources::LEVELS_VIEW_BACKGROUND);
    // setLevels measures the tile rows from this plate, so it has to be set by then.
    setTitleBackgroundImage(Resources::LEVELS_VIEW_TITLE);
    setCloseImage(Resources::LEVELS_VIEW_CLOSE_BTN);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_LEVELS));
    // Under the tiles, what their "x2" after the cost means.
    const engine::Size size = getContentSize();
    // The wrap width is divided by the scale because the label shrinks afterwards: in a window 600
    // wide, (600 - 40) / 0.4 = 1400 is drawn 560 wide, with 20 free at each side.
    engine::Label* note = engine::Label::create(
        ResourceManager::getInstance()->getString(Resources::STRING_STAGE_COST_NOTE),
        GameManager::getInstance()->getCurrentFont(),
        (size.width - 4 * kHorizontalGap) / kNoteScale, engine::TextAlign::Center);
    note->setScale(kNoteScale);
    note->setPosition(size.width / 2, kNoteY);
    addChild(note, kTileZ);
    TutorialManager* tutorials = TutorialManager::getInstance();
    // Does nothing unless tutorial 4 is the one running, so opening the window never starts it by
    // itself.
    if (tutorials->isNowTutorial() && tutorials->getNumberOfCurrentTutorial() == kStageTutorial)
        tutorials->startTutorial(kStageTutorial, kStageTutorialTileStep);
}

void LevelsView::setLevels(const std::vector<LevelsItemModel*>& levels) {
    const engine::Sprite* plate = getTitleBackground();
    // One gap below the plate's lower edge: a plate at y 400 and 50 high gives 400 - 25 - 10 =
    // 365.
    const float top = plate->getPositionY() - plate->getContentSize().height / 2 - kHorizontalGap;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        auto* tile = engine::makeAutoreleased<LevelsItemView>(levels[k]);
        const engine::Size size = tile->getContentSize();
        const int column = static_cast<int>(k) % kColumns;
        const int row = static_cast<int>(k) / kColumns;
        // Tiles are placed by their lower left corner. With tiles 100 by 120 and top 365, k = 7 is
        // column 2, row 1: x = 10 + 2 * 110 = 230, y = 365 - 120 - 140 = 105.
        tile->setPosition(kHorizontalGap + column * (size.width + kHorizontalGap),
                          top - size.height - row * (size.height + kVerticalGap));
        addChild(tile, kTileZ);
        items_.push_back(tile);
    }
}

void LevelsView::setOnItemClickListener(IOnClickListener* listener) {
    for (LevelsItemView* tile : items_)
        tile->setClickListener(listener);
}

void LevelsView::setTouchesEnabled(bool enabled) {
    xtTouchEnabled(enabled);
    for (LevelsItemView* tile : items_)
        tile->xtTouchEnabled(enabled);
}

void LevelsView::remove() {
    // Cleared before the base removes the window, so no pointer to a tile outlives it.
    items_.clear();
    WindowView::remove();
}
