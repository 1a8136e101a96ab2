/*
 * Takes the base information window, gives it the rally point's texts, and adds a picture of the
 * level's grid; level is dereferenced, so it must not be null.
 */
#include "buildings/RallyInformationView.h"

#include "buildings/RallyGridPicture.h"
#include "buildings/WindowRows.h"
#include "catalogue/Rally.h"
#include "catalogue/Resources.h"

RallyInformationView::RallyInformationView(engine::Layer* layer, const Rally* level)
    : BuildingInformationView(layer, Resources::STRING_RALLY, Resources::RALLY_BUILDINGS, level,
                              Resources::STRING_RALLY_INFO, Resources::STRING_RALLY_INFO2) {
    WindowRows::addPictureRow(this, getRowPosition(), Resources::STRING_DIMENSIONS,
                              RallyGridPicture::path(*level));
}
