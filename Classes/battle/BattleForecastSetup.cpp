/*
 * Turns a live battle model into text and number tables, and rebuilds a complete battle from them
 * for each fight. capture() writes the stage and both armies out as property lists and notes cells
 * and sprite sizes. fight() parses those texts again, seeds the random source, builds a battle
 * without graphics, puts the units on their captured cells and steps it to its end. Cells are
 * matched to units by their index alone, so both sides rely on the armies listing their units in
 * the same order.
 */
#include "battle/BattleForecastSetup.h"

#include <algorithm>
#include <memory>

#include "battle/BattleRandom.h"
#include "battle/BattleSpriteSize.h"
#include "battle/HeadlessViews.h"
#include "battle/LevelController.h"
#include "battle/RecordingBattleHost.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Plist.h"

namespace {

// Gives units and projectiles the sizes their sprites have on the battle screen.
class SizeTableViewFactory : public HeadlessViewFactory {
public:
    // Both tables are kept by reference and must outlive the factory; in fight() they are members
    // of the setup itself.
    SizeTableViewFactory(const std::map<std::string, std::pair<int, int>>& units,
                         const std::map<std::string, std::pair<float, float>>& bullets)
        : units_(units), bullets_(bullets) {}

    std::unique_ptr<IUnitView> createUnitView(const std::string& name,
                                              UnitConfig::UNIT_DIRECT direct) override {
        const auto size = units_.find(name);
        // A name that was not captured falls back to the size the base factory gives.
        if (size == units_.end()) {
            return HeadlessViewFactory::createUnitView(name, direct);
        }
        return std::make_unique<HeadlessUnitView>(size->second.first, size->second.second);
    }
    std::unique_ptr<IBulletView> createBulletView(const std::string& name) override {
        const auto size = bullets_.find(name);
        if (size == bullets_.end()) {
            return HeadlessViewFactory::createBulletView(name);
        }
        return std::make_unique<HeadlessBulletView>(size->second.first, size->second.second);
    }

private:
    const std::map<std::string, std::pair<int, int>>& units_;
    const std::map<std::string, std::pair<float, float>>& bullets_;
};

// Text shares no nodes with the game's dictionary, so later changes to the arrangement cannot
// reach a captured setup.
std::string textOf(const Config& config) {
    return config.getDictionary() ? engine::plist::write(*config.getDictionary()) : std::string();
}

}  // namespace

BattleForecastSetup BattleForecastSetup::capture(const LevelModel& model) {
    BattleForecastSetup setup;
    setup.stage_ = textOf(*model.getConfig());
    setup.enemyArmy_ = textOf(model.getEnemyArmy()->getConfig());
    setup.playerArmy_ = textOf(model.getUserArmy()->getConfig());
    setup.field_ = {model.getField().width, model.getField().height};
    const std::pair<const Army*, Cells*> armies[] = {{model.getUserArmy(), &setup.userCells_},
                                                     {model.getEnemyArmy(), &setup.enemyCells_}};
    for (const auto& [army, cells] : armies) {
        for (const auto& unit : army->getUnits()) {
            // One cell for each unit, in the order of getUnits(), because fight() hands them out
            // again by index.
            cells->emplace_back(unit->getRelationPositionX(), unit->getRelationPositionY());
            const IUnitView& view = *unit->getUnitView();
            // Sizes are kept by unit name, so ten units of one kind share one entry and the last
            // one read sets it.
            setup.unitSizes_[unit->getUnitModel()->getUnitInfo()->getName()] = {view.getWidth(),
                                                                                view.getHeight()};
        }
        // Projectile sizes come from the units' configurations, since the units carry no
        // projectile views to measure here; a unit without a bullet dictionary adds nothing.
        for (const auto& entry : army->getConfig().getBattleUnits()) {
            const engine::Dictionary* bullet = entry->getUnitConfig()->getBulletDict();
            if (bullet) {
                const std::string& name = bullet->stringValue("name");
                const engine::Size size = BattleSpriteSize::bullet(name);
                setup.bulletSizes_[name] = {size.width, size.height};
            }
        }
    }
    return setup;
}

std::optional<BattleForecastSetup::Outcome> BattleForecastSetup::fight(
    long seed, const std::function<bool()>& cancelled) const {
    // Every call parses its own dictionaries, so fights running at the same time do not share
    // them.
    const engine::RefPtr<engine::Dictionary> stage = engine::plist::parse(stage_, "forecast stage");
    const engine::RefPtr<engine::Dictionary> enemy =
        engine::plist::parse(enemyArmy_, "forecast enemy");
    const engine::RefPtr<engine::Dictionary> player =
        engine::plist::parse(playerArmy_, "forecast army");
    if (!stage || !enemy || !player) {
        return std::nullopt;
    }
    // The random source belongs to the thread, so it is seeded on the thread that fights, and
    // before the battle is built, so that draws made while building it also follow the seed.
    BattleRandom::instance().seed(seed);
    SizeTableViewFactory views(unitSizes_, bulletSizes_);
    RecordingBattleHost host(player.get());
    // Declared after the factory and the host, the battle is destroyed before them.
    LevelController battle(std::make_unique<LevelConfig>(stage.get()), *enemy, 0, host, views,
                           field_);
    const std::pair<const Army*, const Cells*> armies[] = {
        {battle.getModel()->getUserArmy(), &userCells_},
        {battle.getModel()->getEnemyArmy(), &enemyCells_}};
    for (const auto& [army, cells] : armies) {
        // If the counts differ, only the common part is placed: with 5 units and 4 cells the fifth
        // unit keeps the position it was built with.
        const std::size_t count = std::min(army->getUnits().size(), cells->size());
        for (std::size_t i = 0; i < count; ++i) {
            army->getUnits()[i]->setRelationPositionX((*cells)[i].first);
            army->getUnits()[i]->setRelationPositionY((*cells)[i].second);
        }
    }
    battle.begin();
    while (!battle.isBattleEnd()) {
        // An empty function is allowed and means that the fight cannot be cancelled.
        if (cancelled && cancelled()) {
            return std::nullopt;
        }
        // The step is fixed, so 60 updates make one second of battle however fast the device runs
        // them.
        battle.update(kFrameTime);
    }
    Outcome outcome;
    outcome.won = battle.isWin();
    outcome.stars = battle.isBattleEnd() ? battle.getStarsCount() : 0;
    for (const UnitInfo* dead : battle.getModel()->getUserArmy()->getDieUnits()) {
        // Only the dead with a post id of 0 or more count: ids 3, 0 and -1 add 2 to the losses.
        outcome.lost += dead->getPostId() >= 0 ? 1 : 0;
    }
    return outcome;
}
