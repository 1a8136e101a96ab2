/*
 * Fills the shared upgrade window with the laboratory's title, pictures and next level, and turns
 * the prices on.
 */
#include "buildings/LabUpgradeView.h"

#include "app/Resources.h"
#include "catalogue/Lab.h"

LabUpgradeView::LabUpgradeView(engine::Layer* layer, Lab* next)
    : BuildingUpgradeView(layer, Resources::STRING_LAB, Resources::LAB_BUILDINGS, next) {
    showPrices(true);
}
