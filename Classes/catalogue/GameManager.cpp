/*
 * Builds catalogue records from property-list entries and answers lookups over them. Creating the
 * manager reads the units through Game, while building levels wait in one optional list per kind
 * until findLevel first needs them. That template fills a level in two steps, readCommon for the
 * shared keys and a readOwn overload for the kind's own. Store offers and the experience table are
 * not kept: each call builds new records. The unlock lookup depends on PlayerProgress, and the
 * font and tutorial choices on LocalisedStrings.
 */
#include "catalogue/GameManager.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/PlayerProgress.h"
#include "catalogue/Resources.h"

namespace {

// Sole owner of the manager, which lives until DeleteInstance or the end of the program.
std::unique_ptr<GameManager> instance;

// The keys every building level has.
void readCommon(const engine::Dictionary& entry, UpgradeBuildModel& level) {
    level.setId(entry.intValue("id"));
    level.setCost(entry.intValue("cost"));
    level.setUpgradeTime(entry.intValue("upgrade_time"));
    level.setAnchorPointX(entry.floatValue("anchor_point_x"));
    level.setAnchorPointY(entry.floatValue("anchor_point_y"));
    level.setCondition(Condition::parse(entry.stringValue("condition")));
}

// findLevel picks among the readOwn overloads by the level's static type, so a new building kind
// does not compile there until it has an overload, even an empty one like Lab's.
void readOwn(const engine::Dictionary& entry, Barrack& level) {
    level.setUnlockUnitId(entry.intValue("unlock_unit_id"));
    level.setUnlockUnitName(entry.stringValue("unlock_unit_name"));
    level.setMaxQueueTraining(entry.intValue("max_trainings"));
}

void readOwn(const engine::Dictionary& entry, Mine& level) {
    level.setEarningCoins(entry.intValue("earning_coins"));
    level.setMaxCoins(entry.intValue("max_coins"));
    level.setTime(entry.intValue("time"));
    level.setExperience(entry.intValue("exp"));
}

void readOwn(const engine::Dictionary& entry, Shop& level) {
    level.setUnlockPowerName(entry.stringValue("unlock_ability"));
}

void readOwn(const engine::Dictionary&, Lab&) {}

void readOwn(const engine::Dictionary& entry, Rally& level) {
    level.setGridX(entry.intValue("grid_x"));
    level.setGridY(entry.intValue("grid_y"));
}

// The first level with the id, reading the kind's file into `levels` on the first call.
template <class Level>
Level* findLevel(std::optional<std::vector<std::unique_ptr<Level>>>& levels, const char* file,
                 const char* rootKey, int id) {
    // A filled optional means that the file has been tried, not that it gave levels. If it yields
    // no entries, the list stays empty and later lookups return null without reading again.
    if (!levels) {
        levels.emplace();
        for (const auto& entry : readCatalogueEntries(file, rootKey)) {
            auto level = std::make_unique<Level>();
            readCommon(*entry, *level);
            readOwn(*entry, *level);
            levels->push_back(std::move(level));
        }
    }
    // A linear scan in file order, so of two levels with the same id the later one is unreachable
    // here.
    for (const auto& level : *levels) {
        if (level->getId() == id)
            return level.get();
    }
    return nullptr;
}

std::unique_ptr<PurchaseItem> readPurchaseItem(const engine::Dictionary& entry) {
    auto item = std::make_unique<PurchaseItem>();
    item->setName(entry.stringValue("name"));
    item->setId(entry.intValue("id"));
    item->price = entry.floatValue("price");
    item->setCondition(Condition::parse(entry.stringValue("condition")));
    item->setType(entry.intValue("type"));
    item->setPurchaseId(entry.stringValue("purchaseId"));
    item->setCount(entry.intValue("count"));
    return item;
}

}  // namespace

GameManager* GameManager::getInstance() {
    if (!instance)
        instance.reset(new GameManager());
    return instance.get();
}

// Pointers from the unit and building lookups dangle after this. The next getInstance builds a new
// manager, whose units come from DictionaryCache without another file read if that cache still
// holds them.
bool GameManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

GameManager::GameManager() : game_(std::make_unique<Game>()) {}

UnitInfo* GameManager::getUnitById(int id) const {
    for (const auto& unit : getAllUnits()) {
        if (unit->getId() == id)
            return unit.get();
    }
    return nullptr;
}

UnitInfo* GameManager::getUpperUnit(int, const std::string& name) const {
    // Null while no source is installed; it is handed to accept as it is.
    const IPlayerProgress* progress = PlayerProgress::current();
    for (const auto& unit : getAllUnits()) {
        const Condition* condition = unit->getCondition();
        // A kind without a condition is passed over even when its name matches. The scan stops at
        // the first success: if the second and fourth kinds both qualify, the second is returned.
        if (unit->getName() == name && condition && condition->accept(progress)) {
            return unit.get();
        }
    }
    return nullptr;
}

std::vector<UnitInfo*> GameManager::getShopUnits() const {
    std::vector<UnitInfo*> units;
    for (const auto& unit : getAllUnits()) {
        if (unit->shops)
            units.push_back(unit.get());
    }
    return units;
}

Barrack* GameManager::getBarrackById(int id) {
    return findLevel(barracks_, "barracks.plist", "barracks", id);
}

Mine* GameManager::getMineById(int id) {
    return findLevel(mines_, "mine.plist", "mines", id);
}

Shop* GameManager::getShopById(int id) {
    return findLevel(shops_, "shop.plist", "shops", id);
}

Lab* GameManager::getLabById(int id) {
    return findLevel(labs_, "labs.plist", "labs", id);
}

Rally* GameManager::getRallyById(int id) {
    return findLevel(rallies_, "rally.plist", "rally", id);
}

// The manager keeps no pointer to these records, so they stay valid after DeleteInstance.
std::vector<std::unique_ptr<PurchaseItem>> GameManager::getPurchaseItems() const {
    std::vector<std::unique_ptr<PurchaseItem>> items;
    for (const auto& entry : readCatalogueEntries("game_purchase_items.plist", "items")) {
        items.push_back(readPurchaseItem(*entry));
    }
    return items;
}

std::vector<std::unique_ptr<Experience>> GameManager::getExpsConfiguration() const {
    std::vector<std::unique_ptr<Experience>> table;
    // The table's entries sit under the root key "array", unlike the other files, whose keys name
    // their contents.
    for (const auto& entry : readCatalogueEntries(Resources::CONFIG_EXPERIANCE_PATH, "array")) {
        table.push_back(std::make_unique<Experience>(*entry));
    }
    return table;
}

// The language is asked on each call, so a changed answer shows the next time a screen fetches its
// font.
std::string GameManager::getCurrentFont() const {
    return LocalisedStrings::isRussian() ? Resources::FONT_RU : Resources::FONT_EN;
}

std::string GameManager::getCurrentFontRed() const {
    return LocalisedStrings::isRussian() ? Resources::FONT_RU_RED : Resources::FONT_EN_RED;
}

std::string GameManager::getCurrentTutorialPath() const {
    return LocalisedStrings::isRussian() ? Resources::TUTORIAL_PATH_RU
                                         : Resources::TUTORIAL_PATH_EN;
}
