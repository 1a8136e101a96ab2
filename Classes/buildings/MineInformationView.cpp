/*
 * Fills the common information window with the mine's texts and adds the mine's rows at the base's
 * row position; the level must not be null.
 */
#include "buildings/MineInformationView.h"

#include "buildings/MineRows.h"
#include "catalogue/Mine.h"
#include "catalogue/Resources.h"

MineInformationView::MineInformationView(engine::Layer* layer, const Mine* level)
    : BuildingInformationView(layer, Resources::STRING_MINE, Resources::MINE_BUILDINGS, level,
                              Resources::STRING_MINE_INFO, Resources::STRING_MINE_INFO2) {
    MineRows::add(this, getRowPosition(), *level);
}
