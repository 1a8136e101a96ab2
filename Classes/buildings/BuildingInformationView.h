// The information window of a building's current level: its picture, what the building does
// and what this level gives.
#pragma once

#include <string>

#include "ui/WindowView.h"

class UpgradeBuildModel;

// A window on a scene's layer (make it with engine::makeAutoreleased; the layer holds it) with
// the localised building name as title, the picture file `picturePrefix` + level id + ".png" at
// a quarter of its width, and to the right the two localised paragraphs. A derived window adds
// its rows from getRowPosition() on. The level record is borrowed from the catalogue.
class BuildingInformationView : public WindowView {
public:
    BuildingInformationView(engine::Layer* layer, const char* nameKey,
                            const std::string& picturePrefix, const UpgradeBuildModel* level,
                            const char* infoKey, const char* info2Key);

    const UpgradeBuildModel* getLevel() const { return level_; }

protected:
    // Where the next row starts (left-aligned, under the paragraphs).
    engine::Vec2 getRowPosition() const { return rowPosition_; }

private:
    const UpgradeBuildModel* level_;
    engine::Vec2 rowPosition_;
};
