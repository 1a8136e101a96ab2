/*
 * Turns the power's description into one soldier. The base constructor reads the description
 * before config_ is built over it. Each use checks the health, pays, builds a fresh army entry and
 * hands it to the stage. The effects list stays unused because nothing is left to run frame by
 * frame.
 */
#include "powers/SpawnPowerController.h"

#include <sstream>

#include "catalogue/Power.h"
#include "engine/core/Numbers.h"
#include "powers/IPowerStage.h"

namespace {

// Six significant digits, as every number in the game's data.
std::string text(float number) {
    // The stream's default format drops trailing zeros: 100.0f gives "100", 0.5f gives "0.5" and
    // 1234567.0f gives "1.23457e+06".
    std::ostringstream out;
    out << number;
    return out.str();
}

}  // namespace

SpawnPowerController::SpawnPowerController(IPowerHost& host)
    : PowerController(host, Power::REINFORCEMENTS),
      config_(std::make_unique<SpawnConfig>(getDescription())) {}

engine::RefPtr<engine::Dictionary> SpawnPowerController::createArmyEntry() const {
    const UnitConfig& unit = *config_->getUnitConfig();
    engine::RefPtr<engine::Dictionary> description(engine::Dictionary::create());
    description->set("type", unit.getUnitType());
    description->set("name", unit.getUnitName());
    description->set("health", text(unit.getUnitHealth()));
    description->set("id", std::string("-1"));
    description->set("postId", std::string("-1"));
    description->set("range", text(unit.getUnitRange()));
    description->set("damage", text(unit.getUnitDamage()));
    description->set("ability", text(unit.getUnitAbility()));
    description->set("speed_x", text(unit.getSpeedX()));
    description->set("speed_y", text(unit.getSpeedY()));

    engine::RefPtr<engine::Dictionary> entry(engine::Dictionary::create());
    entry->set("unit_counts", std::string("1"));
    entry->set("position_x", std::string("-1"));
    entry->set("position_y", std::string("-1"));
    entry->set("units_icon", std::string());
    entry->set("per_cols", std::string("1"));
    entry->set("direct", std::string("0"));
    entry->set("unit", engine::Value(description.get()));
    return entry;
}

void SpawnPowerController::run(float x, float y, IPowerStage& stage, PowerEffects&) {
    // A soldier of no health would never count as alive nor fall.
    const int health = engine::truncatedInt(config_->getUnitConfig()->getUnitHealth());
    // Health is tested first, and the short circuit then keeps pay() from running, so a soldier
    // who cannot be placed takes neither energy nor stock. A health of 0.9 truncates to 0 and is
    // refused as well.
    if (health <= 0 || !pay()) {
        return;
    }
    const engine::RefPtr<engine::Dictionary> entry = createArmyEntry();
    stage.addUserUnit(entry.get(), health, {x, y});
}
