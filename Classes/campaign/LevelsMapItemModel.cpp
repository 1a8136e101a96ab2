/*
 * Copies a group's map-file values once and parses its condition, which is then tested afresh on
 * each call.
 */
#include "campaign/LevelsMapItemModel.h"

#include "profile/ProfileManager.h"

// The other members read through config_, so it must stay declared first; the parameter is empty
// after the move.
LevelsMapItemModel::LevelsMapItemModel(std::unique_ptr<LevelsMapItemConfig> config)
    : config_(std::move(config)),
      id_(config_->getId()),
      ralationX_(config_->getRalationX()),
      ralationY_(config_->getRalationY()),
      flagPath_(config_->getFlagPath()),
      markPath_(config_->getMarkPath()),
      condition_(Condition::parse(config_->getCondition())) {}

// Text that parses to no condition counts as open.
bool LevelsMapItemModel::isOpen() const {
    return !condition_ || condition_->accept(ProfileManager::getInstance()->getProfile());
}
