/*
 * Lays out two buttons in the middle of the screen with an army grid for each side, and passes the
 * buttons' presses on to a listener. The constructor builds everything once; from then on control
 * enters through the button callbacks, which call begin() and exit(). The grids hold the placement
 * while the window is open, and begin() copies it into the units before the listener hears of the
 * start. Without a listener the presses start and leave nothing, though begin() still writes the
 * placement.
 */
#include "battle/LevelArmyMenuView.h"

#include <algorithm>
#include <vector>

#include "battle/BattleButtons.h"
#include "battle/ILevelArmyMenuListener.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"

namespace {

constexpr float kButtonGap = 5;
constexpr float kLabelPadding = 10;

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

LevelArmyMenuView::LevelArmyMenuView(
    const std::vector<std::unique_ptr<UnitController>>& playerUnits,
    const std::vector<std::unique_ptr<UnitController>>& enemyUnits, int playerColumns,
    int playerRows, int enemyColumns, int enemyRows) {
    const engine::Size window = engine::Director::instance().getVisibleSize();
    const float middle = window.width / 2;

    auto* start = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_BTN),
                                        spriteOfKey(Resources::BATTLE_BTN),
                                        [this](engine::MenuItem*) { begin(); });
    auto* leave = SoundMenuItem::create(spriteOfKey(Resources::BATTLE_EXIT_BTN),
                                        spriteOfKey(Resources::BATTLE_EXIT_BTN),
                                        [this](engine::MenuItem*) { exit(); });
    ResourceManager* resources = ResourceManager::getInstance();
    const std::string& font = GameManager::getInstance()->getCurrentFont();
    // Pairs each button with its text key. The labels are created in this same order, so index i
    // means the same button in both lists when they are positioned below.
    const std::pair<engine::MenuItem*, const char*> buttons[] = {
        {start, Resources::STRING_BATTLE_BEGIN}, {leave, Resources::STRING_EXIT}};
    std::vector<engine::Label*> labels;
    for (const auto& [item, key] : buttons) {
        labels.push_back(engine::Label::create(resources->getString(key), font));
        fitLabelOnButton(*labels.back(), *item, GameManager::FONT_SCALE_MIDDLE, kLabelPadding);
    }
    // Both buttons read at one size: the one the longer text fits at.
    const float scale = std::min(labels[0]->getScale(), labels[1]->getScale());
    for (engine::Label* label : labels)
        label->setScale(scale);

    leave->setPosition(0, offsetBelow(*start, *leave, kButtonGap));
    engine::Menu* menu = engine::Menu::create(start, leave);
    menu->setPosition(middle, window.height / 2);
    addChild(menu, 2);
    // The labels are siblings of the menu, not children of the buttons, so the menu's position has
    // to be added to the button's offset. Depth 3 keeps the texts above the menu at 2 and the
    // grids at 1.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setPosition(menu->getPosition() + buttons[i].first->getPosition());
        addChild(labels[i], 3);
    }

    userGrid_ = engine::makeAutoreleased<GridArmyView>(playerUnits, DeploymentGrid::USER, middle,
                                                       Resources::STRING_USER_ARMY, playerColumns,
                                                       playerRows);
    userGrid_->setGridEnable(true);
    addChild(userGrid_, 1);
    enemyGrid_ = engine::makeAutoreleased<GridArmyView>(enemyUnits, DeploymentGrid::ENEMY, middle,
                                                        Resources::STRING_ENEMY_ARMY, enemyColumns,
                                                        enemyRows);
    addChild(enemyGrid_, 1);
}

void LevelArmyMenuView::begin() {
    // Must come before the listener's call: the battle lays out its armies from the units' cells,
    // so a later write would miss the layout.
    userGrid_->writeBack();
    enemyGrid_->writeBack();
    if (listener_) {
        listener_->begin();
    }
}

void LevelArmyMenuView::exit() {
    if (listener_) {
        listener_->exit();
    }
}
