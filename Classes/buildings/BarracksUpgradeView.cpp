/*
 * Fills the shared upgrade window with what the next barracks level brings. The picture row
 * returns the position at which the slots row starts, and the prices follow once both rows stand.
 * The record is dereferenced throughout, so the caller must pass a level that exists.
 */
#include "buildings/BarracksUpgradeView.h"

#include <string>

#include "buildings/WindowRows.h"
#include "catalogue/Barrack.h"
#include "catalogue/Resources.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kBarracksTutorial = 7;
constexpr int kUpgradeWindowStep = 3;

}  // namespace

BarracksUpgradeView::BarracksUpgradeView(engine::Layer* layer, Barrack* next)
    : BuildingUpgradeView(layer, Resources::STRING_BARRACKS, Resources::BARRACKS_BUILDINGS, next) {
    const engine::Vec2 nextRow = WindowRows::addPictureRow(
        this, firstRowPosition(), Resources::STRING_UNLOCKS,
        std::string(Resources::BARRACKS_UNLOCKS_UNIT_FOLDER) + next->getUnlockUnitName() + ".png");
    WindowRows::addRow(this, nextRow, Resources::STRING_TRAINING_SLOTS, "",
                       std::to_string(next->getMaxQueueTraining()));
    showPrices(true);
    TutorialManager* tutorials = TutorialManager::getInstance();
    // With another tutorial running, or none, the window leaves the tutorial state alone.
    if (tutorials->getNumberOfCurrentTutorial() == kBarracksTutorial)
        tutorials->startTutorial(kBarracksTutorial, kUpgradeWindowStep);
}
