// The model of one soldier on the battlefield: its physics body, state, target and timers.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <box2d/box2d.h>

#include "battle/BattleTimer.h"
#include "battle/IBattleModel.h"
#include "battle/WallDetector.h"
#include "catalogue/UnitConfig.h"
#include "engine/core/Geometry.h"

class SoldierIndex;
class UnitInfo;

// Positions are battlefield points; the body lives in metres (PhysicsScale). A model runs
// without any view: what it shows goes out through its callbacks.
class UnitModel : public IBattleModel, public WallDetector {
public:
    enum STATE { ATTACK = 0, RUN = 1, STAY = 2, DIE = 3 };

    // Takes ownership of the info.
    explicit UnitModel(UnitInfo* info);
    ~UnitModel() override;
    UnitModel(const UnitModel&) = delete;
    UnitModel& operator=(const UnitModel&) = delete;

    // One frame: wall contacts, travel to a forced point, the state's handler, the attack timer.
    virtual void update(float dt);
    // Takes n points of damage.
    virtual void bit(int n) = 0;
    // Restores up to n points of health, never above the maximum.
    virtual void heal(int n) = 0;
    virtual void run() = 0;
    virtual void attack() = 0;
    virtual void stay() = 0;
    virtual void die() = 0;
    // Records the map edges touched, from every wall of the world.
    virtual void collisionsWalls();
    // True when the unit's blows or shots take health from an enemy.
    virtual bool canHurt() const { return getDamage() > 0; }

    // Creates the body in the world: a point that moves by its velocity and meets nothing. The
    // collision filter stays with the model (the group is carried, not used): friends share
    // their mask.
    void initPhysic(b2World* world, uint16_t category, uint16_t mask, int16_t group);
    b2Body* getBody() const { return body_; }
    // 0 without a body.
    uint16_t getCategory() const { return category_; }
    uint16_t getMask() const { return mask_; }

    STATE getState() const { return state_; }
    void setState(STATE state) { state_ = state; }
    UnitConfig::UNIT_DIRECT getDirect() const { return direct_; }
    void setDirect(UnitConfig::UNIT_DIRECT direct) { direct_ = direct; }

    // The info's damage and live health, truncated.
    int getDamage() const;
    int getHealth() const;
    UnitInfo* getUnitInfo() const { return info_.get(); }
    // True when the live health, truncated, is below the maximum.
    bool isWounded() const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }

    // In points; (0, 0) without a body.
    engine::Vec2 getPosition() const;
    void setPosition(engine::Vec2 position);

    void setTargetUnit(UnitModel* target) { target_ = target; }
    UnitModel* getTargetUnit() const { return target_; }
    void incAttacks() { ++attacks_; }
    void decAttacks() { --attacks_; }
    int getAttacks() const { return attacks_; }
    void incHeals() { ++heals_; }
    void decHeals() { --heals_; }
    int getHeals() const { return heals_; }
    int getTargetRelationPosition() const { return targetRelationPosition_; }
    bool hasMovePoint() const { return movePoint_.has_value(); }

    // Sends the unit to the point, ignoring targets until it gets there.
    void moveToMain(engine::Vec2 point);

    void setAttackCallback(std::function<void()> callback) {
        attackCallback_ = std::move(callback);
    }
    // Receives the health lost to each hit.
    void setBitCallback(std::function<void(int)> callback) { bitCallback_ = std::move(callback); }
    // Receives the health actually restored by each heal.
    void setHealCallback(std::function<void(int)> callback) { healCallback_ = std::move(callback); }

protected:
    // Sets the body's velocity toward the goal at the unit's speeds.
    void moveToward(engine::Vec2 goal);
    void stopBody();
    // Takes the unit out of the world: no scan sees it any more.
    void destroyBody();
    // The soldiers of the unit's world; null without a body.
    SoldierIndex* getSoldierIndex() const;
    // Faces the goal by comparing whole-point x coordinates.
    void faceTowardWhole(float goalX);
    // Faces the goal by comparing exact x coordinates.
    void faceToward(float goalX);
    // Sets ATTACK and makes the timer strike with abilityAttackDetect().
    void arm();
    // The timer's action: strike, shoot or heal, by kind.
    virtual void abilityAttackDetect() = 0;
    // The common tail of every run(): an edge bounce when the unit walks into a side edge.
    void edgeStep();
    // True when the unit touches a side edge and faces it.
    bool facesTouchedEdge() const;
    // True when the unit faces a side edge it touches while its target lies behind it by enough
    // to strike from where it is.
    bool canStrikeFromEdge(engine::Vec2 target, int targetWidth) const;

    std::function<void(int)> bitCallback_;
    std::function<void()> attackCallback_;
    std::function<void(int)> healCallback_;
    BattleTimer timer_;
    b2Body* body_ = nullptr;
    STATE state_ = STAY;
    UnitConfig::UNIT_DIRECT direct_ = UnitConfig::RIGHT;
    std::unique_ptr<UnitInfo> info_;
    UnitModel* target_ = nullptr;
    std::optional<engine::Vec2> movePoint_;
    int targetRelationPosition_ = 2;
    int width_ = 0;
    int height_ = 0;
    int attacks_ = 0;
    int heals_ = 0;
    uint16_t category_ = 0;
    uint16_t mask_ = 0;
};
