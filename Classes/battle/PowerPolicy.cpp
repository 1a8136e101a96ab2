/*
 * Looks at a running battle about once a second of its own time and tries up to three powers: an
 * air strike, reinforcements and a flag. The helpers turn the soldiers' positions and states into
 * targets and conditions, from which update() decides whether and where to use each power. Each
 * use is a click on the power followed by a click on the battlefield, and the host's energy tells
 * whether it took effect.
 */
#include "battle/PowerPolicy.h"

#include <optional>

#include "battle/IBattleHost.h"
#include "battle/LevelController.h"
#include "powers/PowerCommands.h"

namespace {

bool alive(const UnitController& unit) {
    return unit.getUnitModel()->getState() != UnitModel::DIE;
}

// The living enemy with the most living enemies within `range` of him, counting himself.
std::optional<engine::Vec2> densestGroup(const Army& army, float range) {
    // Each living soldier is compared with the whole army, so the work grows with the square of
    // its size. Even a range of 0 counts the soldier himself, so the result is empty only when
    // nobody lives.
    std::optional<engine::Vec2> best;
    int most = 0;
    for (const auto& unit : army.getUnits()) {
        if (!alive(*unit)) {
            continue;
        }
        const engine::Vec2 at = unit->getUnitModel()->getPosition();
        int near = 0;
        for (const auto& other : army.getUnits()) {
            near += alive(*other) && other->getUnitModel()->getPosition().distance(at) <= range;
        }
        if (near > most) {
            most = near;
            best = at;
        }
    }
    return best;
}

// The mean place of the army's living soldiers; none when nobody lives.
std::optional<engine::Vec2> centre(const Army& army) {
    engine::Vec2 sum;
    int living = 0;
    for (const auto& unit : army.getUnits()) {
        if (alive(*unit)) {
            sum += unit->getUnitModel()->getPosition();
            ++living;
        }
    }
    return living > 0 ? std::optional<engine::Vec2>(sum / static_cast<float>(living))
                      : std::nullopt;
}

engine::Vec2 frontSoldier(const LevelController& battle) {
    std::optional<engine::Vec2> front;
    for (const auto& unit : battle.getModel()->getUserArmy()->getUnits()) {
        const engine::Vec2 at = unit->getUnitModel()->getPosition();
        if (alive(*unit) && (!front || at.x > front->x)) {
            front = at;
        }
    }
    return front.value_or(engine::Vec2{50, battle.getModel()->getField().height / 4});
}

bool fighting(const Army& army) {
    for (const auto& unit : army.getUnits()) {
        if (unit->getUnitModel()->getState() == UnitModel::ATTACK) {
            return true;
        }
    }
    return false;
}

// The blast range of the air strike's bombs; 0 without an air strike.
float blastRange(PowersModel& powers) {
    const auto* air = dynamic_cast<AirPowerCommand*>(powers.getCommand(Power::AIR_STRIKE));
    const engine::Dictionary* bomb =
        air ? air->getController().getConfig().getBulletDict() : nullptr;
    return bomb ? bomb->floatValue("range") : 0;
}

}  // namespace

int PowerPolicy::update(LevelController& battle, const IBattleHost& host) {
    if (!battle.isRunning() || battle.isBattleEnd() || battle.getElapsed() < next_) {
        return 0;
    }
    // Moves on by a fixed step, not to the elapsed time, so late calls catch up: at 3.2 seconds
    // with next_ at 1, three calls in a row each get a look and leave it at 4.
    next_ += kInterval;
    PowersController& powers = *battle.getPowers();
    const LevelModel& model = *battle.getModel();
    const std::optional<engine::Vec2> group =
        densestGroup(*model.getEnemyArmy(), blastRange(*powers.getModel()));

    int used = 0;
    const auto use = [&](int type, engine::Vec2 at) {
        // Taken before the clicks, as they give no result here: only a changed energy shows that
        // the power was used, and the comparison then adds 1.
        const int energy = host.getEnergy();
        powers.onPowerItemViewClick(type);
        battle.battleClick(at.x, at.y);
        used += host.getEnergy() != energy;
    };
    if (group && fighting(*model.getEnemyArmy())) {
        use(Power::AIR_STRIKE, *group);
    }
    use(Power::REINFORCEMENTS, frontSoldier(battle));
    const std::optional<engine::Vec2> ranks = centre(*model.getUserArmy());
    if (ranks && !fighting(*model.getUserArmy())) {
        use(Power::FLAG, *ranks);
    }
    return used;
}
