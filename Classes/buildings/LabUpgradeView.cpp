/*
 * Gives the shared upgrade window the laboratory's title and pictures, and shows prices.
 */
#include "buildings/LabUpgradeView.h"

#include "catalogue/Lab.h"
#include "catalogue/Resources.h"

LabUpgradeView::LabUpgradeView(engine::Layer* layer, Lab* next)
    : BuildingUpgradeView(layer, Resources::STRING_LAB, Resources::LAB_BUILDINGS, next) {
    showPrices(true);
}
