// One side of a battle: its soldiers, their formation, their collision filter and the group
// operations the controller and the powers use.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "battle/ArmyView.h"
#include "battle/BattleField.h"
#include "battle/UnitController.h"
#include "catalogue/ArmyConfig.h"

class IBattleViewFactory;
class UnitInfo;

class Army {
public:
    enum TYPE { USER = 0, ENEMY = 1, NONE = 2 };

    // Takes ownership of the config; one controller per unit entry, in order, without bodies.
    // The world and the factory must outlive the army.
    Army(ArmyConfig* config, b2World* world, IBattleViewFactory& views, const BattleField& field);
    ~Army();
    Army(const Army&) = delete;
    Army& operator=(const Army&) = delete;

    void setType(TYPE type) { type_ = type; }
    TYPE getType() const { return type_; }
    const std::vector<std::unique_ptr<UnitController>>& getUnits() const { return units_; }
    // The army dictionary the units were made from.
    const ArmyConfig& getConfig() const { return *config_; }

    // Stores the filter given to every body.
    void initPhysics(uint16_t category, uint16_t mask, int16_t group);
    // Lays the units out and creates their bodies there.
    void reposition();
    void update(float dt);
    // True while at least one unit has health above 0.
    bool isLive() const;
    // True while at least one unit with health above 0 can still hurt an enemy: an army of
    // medics cannot.
    bool canHurt() const;
    // The sum of the units' maximum health, truncated after each addition.
    float getMaxHealth() const;
    void setUnitHealthListener(std::function<void(int)> listener);
    // Sends every living unit to the point.
    void allGoTo(engine::Vec2 point);
    // Adds a reinforcement (ownership passes to the army) with a body at (x, y).
    void spawnUnit(UnitController* unit, float x, float y);
    void endBattle();
    // The records of the units alive, respectively dead, in list order (not owned).
    std::vector<UnitInfo*> getLivingUnits() const;
    std::vector<UnitInfo*> getDieUnits() const;

private:
    std::unique_ptr<ArmyConfig> config_;
    std::vector<std::unique_ptr<UnitController>> units_;
    b2World* world_;
    ArmyView view_;
    TYPE type_ = NONE;
    uint16_t category_ = 0;
    uint16_t mask_ = 0;
    int16_t group_ = 0;
};
