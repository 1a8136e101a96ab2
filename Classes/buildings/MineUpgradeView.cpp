/*
 * Builds the common upgrade window for the next mine level, which must not be null, then adds its
 * rows and prices.
 */
#include "buildings/MineUpgradeView.h"

#include "buildings/MineRows.h"
#include "catalogue/Mine.h"
#include "catalogue/Resources.h"

MineUpgradeView::MineUpgradeView(engine::Layer* layer, Mine* next)
    : BuildingUpgradeView(layer, Resources::STRING_MINE, Resources::MINE_BUILDINGS, next) {
    MineRows::add(this, firstRowPosition(), *next);
    showPrices(true);
}
