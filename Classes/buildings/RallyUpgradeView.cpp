/*
 * Extends the base upgrade window with a picture of the grid the next level brings, then turns the
 * prices on; next must not be null.
 */
#include "buildings/RallyUpgradeView.h"

#include "buildings/RallyGridPicture.h"
#include "buildings/WindowRows.h"
#include "catalogue/Rally.h"
#include "catalogue/Resources.h"

RallyUpgradeView::RallyUpgradeView(engine::Layer* layer, Rally* next)
    : BuildingUpgradeView(layer, Resources::STRING_RALLY, Resources::RALLY_BUILDINGS, next) {
    WindowRows::addPictureRow(this, firstRowPosition(), Resources::STRING_UNLOCKS,
                              RallyGridPicture::path(*next));
    showPrices(true);
}
