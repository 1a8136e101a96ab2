// The catalogue loaders on any bytes: the input stands in for every catalogue file at once, and
// each loader reads it and is asked for its records.
#include "FuzzSupport.h"
#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Ref.h"

namespace {

constexpr const char* kCatalogueFiles[] = {
    "game_units.plist", "barracks.plist", "mine.plist",       "shop.plist",
    "labs.plist",       "rally.plist",    "experiance.plist", "game_purchase_items.plist",
    "game_powers.plist"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    for (const char* file : kCatalogueFiles)
        fuzz::writeScratch(file, fuzz::bytes(data, size));
    GameManager& catalogue = *GameManager::getInstance();
    for (const auto& unit : catalogue.getAllUnits())
        unit->createUnitDict();
    catalogue.getShopUnits();
    for (int id = 0; id < 3; ++id) {
        catalogue.getUnitById(id);
        catalogue.getBarrackById(id);
        catalogue.getMineById(id);
        catalogue.getShopById(id);
        catalogue.getLabById(id);
        catalogue.getRallyById(id);
        PowersManager::getInstance()->getPowerById(id);
    }
    catalogue.getExpsConfiguration();
    catalogue.getPurchaseItems();
    PowersManager::getInstance()->getShopPowers();
    PowersManager::DeleteInstance();
    GameManager::DeleteInstance();
    engine::ReleasePool::current().drain();
    return 0;
}
