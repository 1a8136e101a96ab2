// The campaign's stages in the map's order, and which of them the player may fight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/LevelsMapItemModel.h"
#include "catalogue/Condition.h"

// Reads the campaign map (mainmenu/levels_map/map_config.plist) and its stage files once; the
// tests run against the current profile. Game thread only.
class CampaignMap {
public:
    struct Stage {
        std::string path;
        int id = 0;
        int group = 0;
        int cost = 0;
        int rewardGold = 0;
        int rewardExp = 0;
    };

    CampaignMap();

    const std::vector<Stage>& getStages() const { return stages_; }
    // The stage's group is on the map and its tile is open, as the map and the stage window
    // test them.
    bool isOpen(std::size_t stage) const;
    // The profile records a win of the stage.
    bool isWon(std::size_t stage) const;

    // The stage files of the map, group after group, in order.
    static std::vector<std::string> stagePaths();
    // The first file of the campaign that is missing or does not read: the map, a stage it
    // names, or a stage's enemy army; empty when every one reads.
    static std::string unreadableFile();

private:
    std::vector<std::unique_ptr<LevelsMapItemModel>> groups_;
    std::vector<Stage> stages_;
    // Per stage: its group's index in groups_, its own condition (null for none).
    std::vector<std::size_t> groupOf_;
    std::vector<std::unique_ptr<Condition>> conditions_;
};
