/*
 * Builds the campaign's list of stages from the map config and answers whether a stage is open or
 * won. The constructor reads the files once into vectors that share the stage's index; isOpen and
 * isWon take that index and ask the current profile. The static functions need no instance and
 * read the files anew on each call.
 */
#include "CampaignMap.h"

#include "campaign/LevelsMapConfig.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "profile/ProfileManager.h"

namespace {

bool reads(const std::string& path) {
    const std::string full = engine::Files::instance().fullPath(path);
    return !full.empty() && engine::plist::readFile(full);
}

}  // namespace

CampaignMap::CampaignMap() {
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    for (auto& item : map.getItems()) {
        groups_.push_back(std::make_unique<LevelsMapItemModel>(std::move(item)));
        for (const std::string& path : groups_.back()->getLevels()) {
            const LevelConfig config(path);
            stages_.push_back({path, config.getId(), config.getGroupId(), config.getNededCoins(),
                               config.getRewardGold(), config.getRewardExp()});
            // The group was pushed last, so its index is the size minus one. stages_, groupOf_ and
            // conditions_ each gain one entry per stage here and must stay the same length.
            groupOf_.push_back(groups_.size() - 1);
            conditions_.push_back(Condition::parse(config.getCondition()));
        }
    }
}

bool CampaignMap::isOpen(std::size_t stage) const {
    const Profile* profile = ProfileManager::getInstance()->getProfile();
    const Condition* condition = conditions_[stage].get();
    // A stage without a condition of its own opens together with its group. The index is not range
    // checked.
    return groups_[groupOf_[stage]]->isOpen() && (!condition || condition->accept(profile));
}

bool CampaignMap::isWon(std::size_t stage) const {
    return ProfileManager::getInstance()->getBattleLevelById(stages_[stage].id) != nullptr;
}

std::vector<std::string> CampaignMap::stagePaths() {
    std::vector<std::string> paths;
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    for (const auto& group : map.getItems()) {
        for (const std::string& path : group->getLevels())
            paths.push_back(path);
    }
    return paths;
}

std::string CampaignMap::unreadableFile() {
    if (!reads(Resources::LEVELS_MAP_CONFIG_PATH))
        return Resources::LEVELS_MAP_CONFIG_PATH;
    for (const std::string& path : stagePaths()) {
        if (!reads(path))
            return path;
        // The stage file has just been found readable, so its config can be loaded to look up the
        // army's path.
        const std::string army = LevelConfig(path).getDictionary()->stringValue("npc_army");
        if (!reads(army))
            return army.empty() ? path + " (no enemy army)" : army;
    }
    return {};
}
