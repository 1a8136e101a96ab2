#include "campaign/LevelsView.h"

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "campaign/LevelsItemView.h"
#include "engine/scene/Sprite.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kStageTutorial = 4;
constexpr int kStageTutorialTileStep = 3;

}  // namespace

LevelsView::LevelsView(engine::Layer* layer) : WindowView(layer) {
    setBackgroundImage(Resources::LEVELS_VIEW_BACKGROUND);
    setTitleBackgroundImage(Resources::LEVELS_VIEW_TITLE);
    setCloseImage(Resources::LEVELS_VIEW_CLOSE_BTN);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_LEVELS));
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->isNowTutorial() && tutorials->getNumberOfCurrentTutorial() == kStageTutorial)
        tutorials->startTutorial(kStageTutorial, kStageTutorialTileStep);
}

void LevelsView::setLevels(const std::vector<LevelsItemModel*>& levels) {
    const engine::Sprite* plate = getTitleBackground();
    const float top = plate->getPositionY() - plate->getContentSize().height / 2 - kHorizontalGap;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        auto* tile = engine::makeAutoreleased<LevelsItemView>(levels[k]);
        const engine::Size size = tile->getContentSize();
        const int column = static_cast<int>(k) % kColumns;
        const int row = static_cast<int>(k) / kColumns;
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

void LevelsView::remove() {
    items_.clear();
    WindowView::remove();
}
