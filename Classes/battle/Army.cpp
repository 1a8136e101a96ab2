/*
 * Owns one side's unit controllers and carries out group operations by running over their list.
 * Dead units stay in the list, so the queries sort them out by health or state. Before
 * reposition(), the side must be set with setType() and the filter with initPhysics(), as it uses
 * both; spawnUnit() uses the same stored filter later.
 */
#include "battle/Army.h"

#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

Army::Army(ArmyConfig* config, b2World* world, IBattleViewFactory& views, const BattleField& field)
    : config_(config), world_(world), view_(field) {
    // The entries are newly made for this call, and release() gives each one up to its controller.
    for (auto& entry : config_->getBattleUnits()) {
        units_.push_back(std::make_unique<UnitController>(entry.release(), views, field));
    }
}

Army::~Army() = default;

void Army::initPhysics(uint16_t category, uint16_t mask, int16_t group) {
    category_ = category;
    mask_ = mask;
    group_ = group;
}

void Army::reposition() {
    // The views are placed before the bodies are made. With type NONE they are not moved at all.
    view_.positionUnits(units_, type_);
    for (const auto& unit : units_) {
        unit->initPhysics(world_, category_, mask_, group_);
    }
}

void Army::update(float dt) {
    for (const auto& unit : units_) {
        unit->update(dt);
    }
}

// An army without units counts as not live.
bool Army::isLive() const {
    for (const auto& unit : units_) {
        if (unit->getUnitModel()->getHealth() > 0) {
            return true;
        }
    }
    return false;
}

bool Army::canHurt() const {
    for (const auto& unit : units_) {
        const UnitModel* model = unit->getUnitModel();
        if (model->getHealth() > 0 && model->canHurt()) {
            return true;
        }
    }
    return false;
}

float Army::getMaxHealth() const {
    int total = 0;
    for (const auto& unit : units_) {
        // Two units of 10.6 give 10, then 20.6 cut to 20, where cutting only the final sum would
        // give 21.
        total = engine::truncatedInt(static_cast<float>(total) +
                                     unit->getUnitModel()->getUnitInfo()->getMaxHealth());
    }
    return static_cast<float>(total);
}

void Army::setUnitHealthListener(std::function<void(int)> listener) {
    // Reaches the units in the list at the time of the call, each with its own copy of the
    // listener.
    for (const auto& unit : units_) {
        unit->setChangeHealthListener(listener);
    }
}

void Army::allGoTo(engine::Vec2 point) {
    for (const auto& unit : units_) {
        if (unit->getUnitModel()->getState() != UnitModel::DIE) {
            unit->getUnitModel()->moveToMain(point);
        }
    }
}

void Army::spawnUnit(UnitController* unit, float x, float y) {
    // The list deletes the unit in the end, so nobody else may own the pointer.
    units_.emplace_back(unit);
    unit->initPhysics(world_, category_, mask_, group_);
    unit->getUnitModel()->setPosition({x, y});
}

void Army::endBattle() {
    for (const auto& unit : units_) {
        unit->endBattle();
    }
}

std::vector<UnitInfo*> Army::getLivingUnits() const {
    std::vector<UnitInfo*> living;
    for (const auto& unit : units_) {
        // Goes by the DIE state, whereas isLive() goes by health.
        if (unit->getUnitModel()->getState() != UnitModel::DIE) {
            living.push_back(unit->getUnitModel()->getUnitInfo());
        }
    }
    return living;
}

std::vector<UnitInfo*> Army::getDieUnits() const {
    std::vector<UnitInfo*> dead;
    for (const auto& unit : units_) {
        if (unit->getUnitModel()->getState() == UnitModel::DIE) {
            dead.push_back(unit->getUnitModel()->getUnitInfo());
        }
    }
    return dead;
}
