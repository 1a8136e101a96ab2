/*
 * Adds the row for the unlocked power before the prices are shown, and only for a level that names
 * a power.
 */
#include "buildings/ShopUpgradeView.h"

#include "buildings/WindowRows.h"
#include "catalogue/Resources.h"
#include "catalogue/Shop.h"
#include "engine/core/Files.h"

ShopUpgradeView::ShopUpgradeView(engine::Layer* layer, Shop* level)
    : BuildingUpgradeView(layer, Resources::STRING_SHOP, Resources::SHOP_BUILDINGS, level) {
    const std::string unlock =
        std::string(Resources::SHOP_UNLOCKS_UNIT_FOLDER) + level->getUnlockPowerName() + ".png";
    // Without a name the path would end in a bare ".png", so the name is tested first.
    if (!level->getUnlockPowerName().empty() && !engine::Files::instance().fullPath(unlock).empty())
        WindowRows::addPictureRow(this, firstRowPosition(), Resources::STRING_UNLOCKS, unlock);
    showPrices(true);
}
