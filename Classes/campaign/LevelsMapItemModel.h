// One stage group on the campaign map as the map shows it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/LevelsMapItemConfig.h"
#include "catalogue/Condition.h"

// Takes over its map-file entry. A group without a condition text is open.
class LevelsMapItemModel {
public:
    explicit LevelsMapItemModel(std::unique_ptr<LevelsMapItemConfig> config);

    int getId() const { return id_; }
    float getRalationX() const { return ralationX_; }
    float getRalationY() const { return ralationY_; }
    const std::string& getFlagPath() const { return flagPath_; }
    const std::string& getMarkPath() const { return markPath_; }
    // Tests the condition against the current profile.
    bool isOpen() const;
    // The group's stage files, in order.
    std::vector<std::string> getLevels() const { return config_->getLevels(); }

private:
    std::unique_ptr<LevelsMapItemConfig> config_;
    int id_;
    float ralationX_;
    float ralationY_;
    std::string flagPath_;
    std::string markPath_;
    std::unique_ptr<Condition> condition_;
};
