// A stage file: its battlefield, its enemy army, its cost and rewards.
#pragma once

#include <string>

#include "catalogue/Config.h"
#include "engine/core/Ref.h"

class LevelConfig : public Config {
public:
    // Reads the stage through the dictionary cache.
    explicit LevelConfig(const std::string& path);
    // A stage already read (retained; null reads as an empty stage).
    explicit LevelConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    const std::string& getBackground() const { return stringValue("background"); }
    // The enemy army file, read afresh on every call; null when it cannot be read.
    engine::RefPtr<engine::Dictionary> getArmyDict() const;
    // The enemy army file's name as the stage gives it.
    const std::string& getArmyPath() const { return stringValue("npc_army"); }
    int getNededCoins() const { return intValue("coins_need"); }
    int getId() const { return intValue("id"); }
    int getRewardGold() const { return intValue("reward_gold"); }
    int getRewardExp() const { return intValue("reward_exp"); }
    int getGroupId() const { return intValue("group_id"); }
    std::string getCondition() const { return stringValue("condition"); }
    bool isLast() const { return boolValue("last"); }
    // The battlefield in points.
    float getMapWidth() const { return floatValue("map_width"); }
    float getMapHeight() const { return floatValue("map_height"); }
    // The enemy's deployment grid; 0 or missing gives 3.
    int getGridWidth() const;
    int getGridHeight() const;
};
