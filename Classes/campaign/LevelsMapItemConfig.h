// One stage group of the campaign map file: where its mark stands and what opens it.
#pragma once

#include <string>
#include <vector>

#include "catalogue/Config.h"

// An entry of the map file's "items" (retained for the record's life).
class LevelsMapItemConfig : public Config {
public:
    explicit LevelsMapItemConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    int getId() const { return intValue("id"); }
    // The mark's centre as a fraction of the map picture's width and height (0 left/bottom).
    float getRalationX() const { return floatValue("relation_x"); }
    float getRalationY() const { return floatValue("relation_y"); }
    const std::string& getMarkPath() const { return stringValue("mark_path"); }
    const std::string& getFlagPath() const { return stringValue("flag_path"); }
    const std::string& getCondition() const { return stringValue("condition"); }
    // The stage files of "levels", in order; entries that are not dictionaries are left out.
    std::vector<std::string> getLevels() const;
};
