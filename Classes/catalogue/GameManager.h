// The game's read-only catalogue: unit kinds, building levels, experience table, store offers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Barrack.h"
#include "catalogue/Experience.h"
#include "catalogue/Game.h"
#include "catalogue/Lab.h"
#include "catalogue/Mine.h"
#include "catalogue/PurchaseItem.h"
#include "catalogue/Rally.h"
#include "catalogue/Shop.h"

// Owns the catalogue records. The units are read when the manager is created; each building
// file is read on the first lookup of its kind and kept for the manager's life. Records handed
// out must not be kept past a change of screen. Game thread only.
class GameManager {
public:
    // Label scales the screens use.
    static constexpr float FONT_SCALE_NOTE = 0.5f;
    static constexpr float FONT_SCALE_BIG = 1.0f;
    static constexpr float FONT_SCALE_MIDDLE = 0.8f;
    static constexpr float FONT_SCALE_SMALL = 0.6f;

    static GameManager* getInstance();
    // Destroys the manager and every record it owns; true if there was one.
    static bool DeleteInstance();

    // The unit kinds in file order (the catalogue's own list).
    const std::vector<std::unique_ptr<UnitInfo>>& getAllUnits() const { return game_->getUnits(); }
    // The first unit kind with that id, or null.
    UnitInfo* getUnitById(int id) const;
    // The first unit kind, in file order, named `name` that has an unlock condition the current
    // player's progress (PlayerProgress) satisfies, or null: the improved kind the laboratory may
    // offer. The id is not used.
    UnitInfo* getUpperUnit(int id, const std::string& name) const;
    // A new list of the unit kinds marked "shops", in file order (the records stay the
    // manager's).
    std::vector<UnitInfo*> getShopUnits() const;

    // The first level with that id of each building kind, or null. Each reads its file the first
    // time it is needed.
    Barrack* getBarrackById(int id);
    Mine* getMineById(int id);
    Shop* getShopById(int id);
    Lab* getLabById(int id);
    Rally* getRallyById(int id);

    // The language's bitmap font, red bitmap font and tutorial file (Russian or English).
    std::string getCurrentFont() const;
    std::string getCurrentFontRed() const;
    std::string getCurrentTutorialPath() const;

    // Reads "game_purchase_items.plist" afresh into new records owned by the caller.
    std::vector<std::unique_ptr<PurchaseItem>> getPurchaseItems() const;
    // Reads the experience table afresh into new records owned by the caller, in file order.
    std::vector<std::unique_ptr<Experience>> getExpsConfiguration() const;

private:
    template <class Level>
    using Levels = std::optional<std::vector<std::unique_ptr<Level>>>;

    GameManager();

    std::unique_ptr<Game> game_;
    Levels<Barrack> barracks_;
    Levels<Mine> mines_;
    Levels<Shop> shops_;
    Levels<Lab> labs_;
    Levels<Rally> rallies_;
};
