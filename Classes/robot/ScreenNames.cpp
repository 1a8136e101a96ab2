/*
 * Builds a readable name for what is on screen by matching the runtime types of the scene's nodes
 * against two tables. current() names the running scene's first child from one table, then
 * addWindows() goes down its visible nodes and appends each one found in the other table. The
 * battle's pause menu is asked of the battle's view instead. all() is a fixed list kept apart from
 * the tables, so a name added to a table does not appear there by itself.
 */
#include "robot/ScreenNames.h"

#include <typeindex>
#include <unordered_map>

#include "app/LoadScene.h"
#include "app/SplashScene.h"
#include "base/BuildMenuProgressView.h"
#include "base/BuildMenuView.h"
#include "base/LevelUpView.h"
#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelView.h"
#include "battle/LevelWinView.h"
#include "buildings/BarrackItemInfoView.h"
#include "buildings/BarrackUnitsView.h"
#include "buildings/BarracksInformationView.h"
#include "buildings/BarracksUpgradeView.h"
#include "buildings/LabUpgradeView.h"
#include "buildings/LabView.h"
#include "buildings/MineInformationView.h"
#include "buildings/MineUpgradeView.h"
#include "buildings/RallyInformationView.h"
#include "buildings/RallyScene.h"
#include "buildings/RallyUpgradeView.h"
#include "buildings/RallyView.h"
#include "buildings/ShopInfoView.h"
#include "buildings/ShopItemInfoView.h"
#include "buildings/ShopUpgradeView.h"
#include "buildings/ShopView.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/ConfirmationWindow.h"
#include "ui/SettingsWindow.h"

namespace ScreenNames {

namespace {

// The match is on the exact class: a class derived from one of these is not found and reads as
// "unknown screen".
const std::unordered_map<std::type_index, const char*>& screens() {
    static const std::unordered_map<std::type_index, const char*> names = {
        {typeid(LoadScene), "loading"},  {typeid(SplashScene), "title"},
        {typeid(MainMenuScene), "base"}, {typeid(LevelsMapScene), "campaign map"},
        {typeid(BattleScene), "battle"}, {typeid(RallyScene), "rally scene"},
    };
    return names;
}

// The words here become parts of the names that current() returns, so those also listed in all()
// must be spelt the same in both places.
const std::unordered_map<std::type_index, const char*>& windows() {
    static const std::unordered_map<std::type_index, const char*> names = {
        {typeid(BuildMenuView), "building menu"},
        {typeid(BuildMenuProgressView), "job menu"},
        {typeid(BarrackUnitsView), "barracks"},
        {typeid(BarracksUpgradeView), "barracks upgrade"},
        {typeid(BarracksInformationView), "barracks information"},
        {typeid(BarrackItemInfoView), "soldier information"},
        {typeid(RallyView), "rally point"},
        {typeid(RallyUpgradeView), "rally point upgrade"},
        {typeid(RallyInformationView), "rally point information"},
        {typeid(MineUpgradeView), "mine upgrade"},
        {typeid(MineInformationView), "mine information"},
        {typeid(ShopView), "shop"},
        {typeid(ShopUpgradeView), "shop upgrade"},
        {typeid(ShopInfoView), "shop information"},
        {typeid(ShopItemInfoView), "offer information"},
        {typeid(LabView), "laboratory"},
        {typeid(LabUpgradeView), "laboratory upgrade"},
        {typeid(LevelUpView), "level-up"},
        {typeid(LevelsView), "stage window"},
        {typeid(LevelArmyMenuView), "deployment"},
        {typeid(LevelWinView), "result"},
        {typeid(ConfirmationWindow), "question"},
        {typeid(SettingsWindow), "settings"},
    };
    return names;
}

// Goes depth first and names a node before its children, so a window opened inside another comes
// after it.
void addWindows(const engine::Node& node, std::string& name) {
    for (const auto& child : node.getChildren()) {
        // A hidden node hides its whole subtree: a window under it is not named, even if the
        // window itself is marked visible.
        if (!child->isVisible())
            continue;
        // The child is dereferenced so that typeid gives the class of the object, not that of the
        // pointer.
        const auto found = windows().find(typeid(*child));
        if (found != windows().end()) {
            name += std::string(" / ") + found->second;
            if (const auto* shop = dynamic_cast<const ShopView*>(child.get()))
                name += shop->isWareHouseOpen() ? ": warehouse" : ": store";
        }
        addWindows(*child, name);
    }
}

}  // namespace

std::string current() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The tables know the layer, not the scene that holds it: the first child stands for the
    // screen.
    const engine::Node* layer = scene ? scene->getChildAt(0) : nullptr;
    if (!layer)
        return {};
    const auto found = screens().find(typeid(*layer));
    // An unlisted layer still gets its windows, as in "unknown screen / settings".
    std::string name = found == screens().end() ? "unknown screen" : found->second;
    addWindows(*layer, name);
    // The pause menu has no entry in the table of windows, so it is added here, after the windows
    // found in the tree.
    if (const auto* battle = dynamic_cast<const BattleScene*>(layer)) {
        if (battle->getView() && battle->getView()->isPauseMenuShown())
            name += " / pause menu";
    }
    return name;
}

const std::vector<std::string>& all() {
    static const std::vector<std::string> names = {
        "title",
        "title / settings",
        "base",
        "base / building menu",
        "base / job menu",
        "base / barracks",
        "base / barracks upgrade",
        "base / barracks information",
        "base / rally point",
        "base / rally point upgrade",
        "base / rally point information",
        "base / mine upgrade",
        "base / mine information",
        "base / shop: store",
        "base / shop: warehouse",
        "base / shop upgrade",
        "base / shop information",
        "base / laboratory",
        "base / laboratory upgrade",
        "base / level-up",
        "base / settings",
        "campaign map",
        "campaign map / stage window",
        "battle / deployment",
        "battle",
        "battle / pause menu",
        "battle / result",
    };
    return names;
}

}  // namespace ScreenNames
