/*
 * Turns the units file into owned unit records. The constructor takes the dictionary from the
 * shared cache, catalogueEntries picks out the entries under "units", and readUnit builds one
 * record from each, so the list keeps file order.
 */
#include "catalogue/Game.h"

#include "catalogue/BulletConfig.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/UnitConfig.h"

namespace {

constexpr const char* kUnitsFile = "game_units.plist";

// A unit kind: the battle values through UnitConfig, then the keys only the catalogue reads.
std::unique_ptr<UnitInfo> readUnit(engine::Dictionary* entry) {
    const UnitConfig config(entry);
    auto unit = std::make_unique<UnitInfo>(&config);
    unit->setCount(entry->intValue("count"));
    unit->setTrainingTime(entry->intValue("training_time"));
    unit->setTrainingPrice(entry->floatValue("training_price"));
    unit->shops = entry->boolValue("shops");
    unit->price = entry->floatValue("price");
    unit->setCondition(Condition::parse(entry->stringValue("condition")));
    // Bullet data is set only for a kind whose config has a bullet dictionary.
    if (engine::Dictionary* bullet = config.getBulletDict()) {
        unit->setBulletInfo(std::make_unique<BulletInfo>(BulletConfig(bullet)));
    }
    return unit;
}

}  // namespace

Game::Game() {
    // This is null when the file cannot be read, and goes on to catalogueEntries unchecked.
    const engine::Dictionary* file = DictionaryCache::getInstance()->getDictionary(kUnitsFile);
    for (const auto& entry : catalogueEntries(file, "units")) {
        units_.push_back(readUnit(entry.get()));
    }
}
