// The battle's two armies and the four walls around the field.
#pragma once

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "battle/Army.h"
#include "battle/BattleField.h"
#include "battle/Wall.h"
#include "catalogue/LevelConfig.h"

class IBattleViewFactory;

class LevelModel {
public:
    // The collision filters of the two armies: each meets only the other and the walls.
    static constexpr uint16_t kUserCategory = 0x8001;
    static constexpr uint16_t kEnemyCategory = 0x8002;
    static constexpr int16_t kUserGroup = 4;
    static constexpr int16_t kEnemyGroup = 8;

    // Takes ownership of the stage record. The armies come from `playerArmy` and `enemyArmy`
    // (the stage's "npc_army" file, as read). The world and factory must outlive the model.
    LevelModel(LevelConfig* config, engine::Dictionary* playerArmy, engine::Dictionary* enemyArmy,
               const BattleField& field, b2World* world, IBattleViewFactory& views);
    ~LevelModel();
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    // The enemy army's frame, then the player's.
    void update(float dt);

    Army* getUserArmy() const { return userArmy_.get(); }
    Army* getEnemyArmy() const { return enemyArmy_.get(); }
    int getNeededCoins() const { return neededCoins_; }
    int getId() const { return config_->getId(); }
    int getRewardExp() const { return config_->getRewardExp(); }
    int getRewardGold() const { return config_->getRewardGold(); }
    int getGroupId() const { return groupId_; }
    bool isLast() const { return last_; }
    b2World* getWorld() const { return world_; }
    LevelConfig* getConfig() const { return config_.get(); }
    const BattleField& getField() const { return field_; }

private:
    std::unique_ptr<LevelConfig> config_;
    BattleField field_;
    int neededCoins_ = 0;
    std::unique_ptr<Army> enemyArmy_;
    std::unique_ptr<Army> userArmy_;
    bool last_ = false;
    int groupId_ = 0;
    b2World* world_;
    std::vector<std::unique_ptr<Wall>> walls_;
};
