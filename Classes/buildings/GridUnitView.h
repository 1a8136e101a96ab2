// One unit tile of the barracks: picture, price and training time, or the lock.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class UnitInfo;

// A list item of the barracks window; the list reports taps on it. Its info button opens the
// unit's details (not during a tutorial). The unit record stays the catalogue's.
class GridUnitView : public engine::Node {
public:
    // A kind the player may train: price (red when above the player's gold) and time.
    explicit GridUnitView(UnitInfo* unit);
    // With `locked`: the lock and the text of what unlocks the kind instead.
    GridUnitView(UnitInfo* unit, bool locked);

    UnitInfo* getUnitInfo() const { return unit_; }
    bool isLock() const { return locked_; }
    void remove();
    // The info button's action.
    void infoCallback();

private:
    void addLabel(const std::string& text, const std::string& font, engine::Vec2 position,
                  float scale);
    // An icon at the left of the row and its text.
    void addIconRow(const char* iconKey, const std::string& text, const std::string& font, float y);

    UnitInfo* unit_;
    float margin_ = 7.0f;
    bool locked_ = false;
};
