/*
 * Holds what fights in the world: two armies with mirrored collision filters, and walls that close
 * the field. The constructor builds everything in the caller's world, and update() passes each
 * frame to the armies. The destructor needs that world still alive.
 */
#include "battle/LevelModel.h"

namespace {
// Thickness of the walls beyond the edges, points.
constexpr float kWallThickness = 10;
}  // namespace

LevelModel::LevelModel(LevelConfig* config, engine::Dictionary* playerArmy,
                       engine::Dictionary* enemyArmy, const BattleField& field, b2World* world,
                       IBattleViewFactory& views)
    : config_(config), field_(field), world_(world) {
    userArmy_ = std::make_unique<Army>(new ArmyConfig(playerArmy), world_, views, field_);
    userArmy_->setType(Army::USER);
    enemyArmy_ = std::make_unique<Army>(new ArmyConfig(enemyArmy), world_, views, field_);
    enemyArmy_->setType(Army::ENEMY);
    // Each army gets its own category first and its opponent's second, so the two calls must stay
    // mirror images.
    enemyArmy_->initPhysics(kEnemyCategory, kUserCategory, kEnemyGroup);
    userArmy_->initPhysics(kUserCategory, kEnemyCategory, kUserGroup);

    // These three values are copied once, while the id and the rewards are read from the record on
    // each call.
    neededCoins_ = config_->getNededCoins();
    last_ = config_->isLast();
    groupId_ = config_->getGroupId();

    const float w = field_.width;
    const float h = field_.height;
    const float m = config_->getMapHeight();
    // The left wall starts at -10 and is 10 thick, so its inner face lies on x = 0.
    walls_.push_back(std::make_unique<Wall>(world_, -kWallThickness, 0, kWallThickness, h));
    walls_.push_back(std::make_unique<Wall>(world_, 0, m, w, kWallThickness));
    walls_.push_back(std::make_unique<Wall>(world_, w, 0, kWallThickness, h));
    walls_.push_back(std::make_unique<Wall>(world_, 0, -kWallThickness, w, kWallThickness));
}

// Walls first, then the player's army, the enemy's and the stage record.
LevelModel::~LevelModel() {
    walls_.clear();
    userArmy_.reset();
    enemyArmy_.reset();
    config_.reset();
}

void LevelModel::update(float dt) {
    enemyArmy_->update(dt);
    userArmy_->update(dt);
}
