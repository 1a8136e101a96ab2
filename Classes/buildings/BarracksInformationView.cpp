/*
 * Supplies the barracks' resource names and the level record to the shared information window,
 * which does the rest.
 */
#include "buildings/BarracksInformationView.h"

#include "catalogue/Barrack.h"
#include "catalogue/Resources.h"

BarracksInformationView::BarracksInformationView(engine::Layer* layer, const Barrack* level)
    : BuildingInformationView(layer, Resources::STRING_BARRACKS, Resources::BARRACKS_BUILDINGS,
                              level, Resources::STRING_BARRACKS_INFO,
                              Resources::STRING_BARRACKS_INFO2) {}
