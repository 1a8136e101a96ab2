/*
 * Reads the catalogue's plist files from one folder, checks their entries alone and against each
 * other, and returns the problems as lines of text; an empty list means that no check objected. A
 * Checker does one run: it loads the tables into its members first, because units, buildings,
 * items and powers refer to each other by id and name, and then goes through them table by table.
 * Checks carry on after a problem, so one run gathers problems from all the files. Value checks
 * mostly wait until hasKeys has found an entry's keys present and of the right kind, since they
 * read them without looking again.
 */
#include "catalogue/CatalogueCheck.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "catalogue/Condition.h"
#include "engine/core/Plist.h"

namespace catalogue_testing {

namespace {

using engine::Dictionary;
using engine::RefPtr;

// Sections of this file: value checks, the checker's state, conditions, units, buildings,
// experience, store items, powers, sounds.

bool isInteger(const std::string& text) {
    // On empty text strtol converts nothing and leaves end at the terminator, so without this test
    // "" would pass as a number.
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    // The whole text must have been used up: "12" passes, while "12a" and "1.5" stop early and
    // fail. A leading sign is accepted, so callers that need a positive number test the range
    // themselves.
    return *end == '\0';
}

bool isNumber(const std::string& text) {
    // Needed for the same reason as in isInteger: strtod also stops at the terminator of an empty
    // text.
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // Whole numbers pass as well, so a key of kind NUMBER may hold "5", "0.5" or "1e3".
    return *end == '\0';
}

bool isBoolean(const std::string& text) {
    // Only these exact spellings count; "True", "1" or "yes" are refused.
    return text == "true" || text == "false";
}

// A name that can stem file names on every platform: lower-case letters, digits, underscores.
bool isFileStem(const std::string& name) {
    // The emptiness test must come first, as it guards name[0]. The first character has to be a
    // letter: "bomb_2" passes, "2_bomb" does not.
    return !name.empty() && name[0] >= 'a' && name[0] <= 'z' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a,,b" gives "a", "" and "b", and empty
// text gives one empty piece. The result therefore has at least one element, which lets
// checkCondition read parts[0] without a test.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // When no separator is left, end is npos and the length far exceeds what remains; substr
        // cuts it down to the rest of the text.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

// What hasKeys demands of a value. Apart from DICTIONARY all kinds are held as text, and TEXT
// takes any text, even an empty one.
enum class Kind { TEXT, INTEGER, NUMBER, BOOLEAN, DICTIONARY };

struct Key {
    const char* name;
    Kind kind;
};

// Where a problem is: a file and one of its entries.
struct Place {
    std::string file;
    std::string entry;
};

// Holds the loaded tables and the problems found so far. It serves for one run, since run() moves
// the problem list out.
class Checker {
public:
    explicit Checker(std::string folder) : folder_(std::move(folder)) {}

    std::vector<std::string> run() {
        // Loading must come first: a condition in one table is looked up in others, so every table
        // has to be in place before the first check.
        loadAll();
        checkExperience();
        checkUnits();
        checkBuildings();
        checkItems();
        checkPowers();
        checkSounds();
        // A member is not moved out by a plain return, so the move is spelled out to spare a copy.
        return std::move(problems_);
    }

private:
    // ---- state -----------------------------------------------------------------------------

    void problem(const Place& place, const std::string& key, const std::string& what) {
        // The common shape of a message, for example: mine.plist, entry 2 (id 2), key "cost":
        // missing. Problems that belong to a whole file are pushed without it.
        problems_.push_back(place.file + ", " + place.entry + ", key \"" + key + "\": " + what);
    }

    RefPtr<Dictionary> readFile(const std::string& file) {
        RefPtr<Dictionary> root = engine::plist::readFile(folder_ + "/" + file);
        // The problem is recorded here, so callers that get null only have to stop.
        if (!root)
            problems_.push_back(file + ": the file cannot be read");
        return root;
    }

    // The entries of a catalogue file's array, or none (with a problem) when it is missing.
    std::vector<RefPtr<Dictionary>> entries(const std::string& file, const char* rootKey) {
        std::vector<RefPtr<Dictionary>> list;
        RefPtr<Dictionary> root = readFile(file);
        if (!root)
            return list;
        const engine::Array* array = root->arrayValue(rootKey);
        if (!array) {
            // A missing array gives an empty list, and the checks that loop over the table then
            // simply have nothing to visit.
            problem({file, "root"}, rootKey, "missing or not an array");
            return list;
        }
        for (std::size_t i = 0; i < array->size(); ++i) {
            Dictionary* entry = array->at(i).asDictionary();
            if (entry) {
                // The list holds its own reference to each entry, because root, which owns the
                // array, goes away when this function returns.
                list.emplace_back(entry);
            } else {
                // Positions in messages count from 1, as a reader of the plist would count.
                problem({file, "entry " + std::to_string(i + 1)}, rootKey, "not a dictionary");
            }
        }
        return list;
    }

    static Place placeOf(const std::string& file, std::size_t index, const Dictionary& entry) {
        // Gives both the position and the id, so that an entry can still be found when its id is
        // missing, wrong or used twice.
        return {file,
                "entry " + std::to_string(index + 1) + " (id " + entry.stringValue("id") + ")"};
    }

    // True when every key is there with a value of its kind; a problem for each that is not.
    bool hasKeys(const Place& place, const Dictionary& entry, std::initializer_list<Key> keys) {
        // Turns false at the first bad key but does not end the loop, so one call reports all the
        // bad keys of an entry.
        bool complete = true;
        for (const Key& key : keys) {
            const engine::Value* value = entry.find(key.name);
            const std::string text = value ? value->asString() : std::string();
            // The branches below run from the broadest complaint to the narrowest, and the first
            // that applies sets the text, so a key gets at most one problem.
            std::string wrong;
            if (!value) {
                wrong = "missing";
            } else if (key.kind == Kind::DICTIONARY) {
                // This test is nested and not joined to the condition above it; a proper
                // dictionary would otherwise fall through to the next branch and be called "not a
                // text value".
                if (!value->isDictionary())
                    wrong = "not a dictionary";
            } else if (!value->isText()) {
                wrong = "not a text value";
            } else if (key.kind == Kind::INTEGER && !isInteger(text)) {
                wrong = "\"" + text + "\" is not a whole number";
            } else if (key.kind == Kind::NUMBER && !isNumber(text)) {
                wrong = "\"" + text + "\" is not a number";
            } else if (key.kind == Kind::BOOLEAN && !isBoolean(text)) {
                wrong = "\"" + text + "\" is not true or false";
            }
            if (!wrong.empty()) {
                problem(place, key.name, wrong);
                complete = false;
            }
        }
        return complete;
    }

    void loadAll() {
        units_ = entries("game_units.plist", "units");
        // The map's keys are the kinds that conditions use, so "mine_level:3" leads straight to
        // levels_["mine_level"] and the entry with id 3. A new building needs the same key here
        // and in checkBuildings.
        levels_["barracks_level"] = entries("barracks.plist", "barracks");
        levels_["mine_level"] = entries("mine.plist", "mines");
        levels_["shop_level"] = entries("shop.plist", "shops");
        levels_["lab_level"] = entries("labs.plist", "labs");
        levels_["rally_level"] = entries("rally.plist", "rally");
        experience_ = entries("experiance.plist", "array");
        items_ = entries("game_purchase_items.plist", "items");
        powers_ = entries("game_powers.plist", "powers");
        // Stays null when the file cannot be read, and checkSounds then returns at once.
        sounds_ = readFile("sounds/unit_sounds.plist");
        if (RefPtr<Dictionary> services = readFile("desktop_services.plist")) {
            const Dictionary* store = services->dictionaryValue("store");
            // A missing store or product array adds no problem at this point. The price map stays
            // empty, and checkStoreProduct then reports the diamond packs as unknown products.
            if (const engine::Array* products = store ? store->arrayValue("products") : nullptr) {
                for (const engine::Value& product : *products) {
                    if (const Dictionary* p = product.asDictionary()) {
                        // The price is kept as text, dollar sign included, because
                        // checkStoreProduct compares it as text.
                        storePrices_[p->stringValue("id")] = p->stringValue("price");
                    }
                }
            }
        }
    }

    // Returns the first entry with the id, or null. The pointer is borrowed from the list, which
    // keeps the entry alive.
    static const Dictionary* findById(const std::vector<RefPtr<Dictionary>>& list, int id) {
        for (const auto& entry : list) {
            if (entry->intValue("id") == id)
                return entry.get();
        }
        return nullptr;
    }

    // ---- conditions ------------------------------------------------------------------------

    // Checks that a condition text parses item by item to known kinds with numbers, and that
    // each item names something that exists. Returns the kinds of its items, in order.
    std::vector<std::string> checkCondition(const Place& place, const std::string& text) {
        // Collects the items that have the right form: "level:5,lab_level:2" gives "level" and
        // "lab_level". It comes back empty only when a problem has been recorded, so callers can
        // tell an empty result from a clean one.
        std::vector<std::string> kinds;
        if (text.empty()) {
            problem(place, "condition", "empty");
            return kinds;
        }
        for (const std::string& item : split(text, ',')) {
            const std::vector<std::string> parts = split(item, ':');
            const std::string& kind = parts[0];
            // An empty item, as from a trailing comma in "level:5,", is refused here before it
            // reaches the parser.
            if (item.empty() || !Condition::parse(item)) {
                problem(place, "condition",
                        "\"" + text + "\" has an item of unknown kind \"" + kind + "\"");
                continue;
            }
            // The order matters: the size test guards parts[1], and isInteger rules out an empty
            // text before its first character is read. "level:-1" is refused here, while "level:0"
            // has the right form and fails in the lookup.
            if (parts.size() != 2 || !isInteger(parts[1]) || parts[1][0] == '-') {
                problem(place, "condition",
                        "\"" + text + "\": item \"" + item + "\" needs the form kind:number");
                continue;
            }
            // The kind is recorded before its target is looked up, so "lab_level:99" still counts
            // as a laboratory gate for the caller and yields only the problem of the missing
            // level.
            kinds.push_back(kind);
            checkConditionTarget(place, text, kind, std::atoi(parts[1].c_str()));
        }
        return kinds;
    }

    void checkConditionTarget(const Place& place, const std::string& text, const std::string& kind,
                              int n) {
        // Stays empty when the target exists; otherwise it names what was looked for, and one
        // message at the end serves all kinds.
        std::string missing;
        if (kind == "level") {
            // Player levels are found by their "level" key, as the rows of the experience table
            // are not looked up by id.
            if (n < 1 || !findLevel(experience_, n))
                missing = "player level";
        } else if (levels_.count(kind)) {
            // The count() test in the branch above means that the key exists, so operator[] adds
            // no empty table here.
            if (!findById(levels_[kind], n))
                missing = kind;
        } else if (kind == "unit_id") {
            if (!findById(units_, n))
                missing = "unit";
        } else if (kind == "power_id") {
            if (!findById(powers_, n))
                missing = "power";
        } else {
            // Reached by kinds that Condition::parse accepts but that have no table here. The
            // return skips the message about a missing target.
            problem(place, "condition",
                    "\"" + text + "\": the catalogue does not gate on stages (\"" + kind + "\")");
            return;
        }
        if (!missing.empty()) {
            problem(place, "condition",
                    "\"" + text + "\" names " + missing + " " + std::to_string(n) +
                        ", which does not exist");
        }
    }

    // The counterpart of findById for the experience table; null when no row has that level.
    static const Dictionary* findLevel(const std::vector<RefPtr<Dictionary>>& table, int level) {
        for (const auto& entry : table) {
            if (entry->intValue("level") == level)
                return entry.get();
        }
        return nullptr;
    }

    // ---- units -----------------------------------------------------------------------------

    void checkUnits() {
        const std::string file = "game_units.plist";
        std::set<int> ids;
        for (std::size_t i = 0; i < units_.size(); ++i) {
            const Dictionary& unit = *units_[i];
            const Place place = placeOf(file, i, unit);
            // The result is kept instead of skipping the unit at once, so that its id, postId and
            // name are still checked when some other key is bad.
            const bool complete = hasKeys(place, unit,
                                          {{"id", Kind::INTEGER},
                                           {"name", Kind::TEXT},
                                           {"type", Kind::TEXT},
                                           {"health", Kind::NUMBER},
                                           {"damage", Kind::NUMBER},
                                           {"ability", Kind::NUMBER},
                                           {"protect", Kind::NUMBER},
                                           {"range", Kind::NUMBER},
                                           {"minimal_range", Kind::NUMBER},
                                           {"speed_x", Kind::NUMBER},
                                           {"speed_y", Kind::NUMBER},
                                           {"anim_attack_speed", Kind::NUMBER},
                                           {"count", Kind::INTEGER},
                                           {"training_time", Kind::INTEGER},
                                           {"training_price", Kind::NUMBER},
                                           {"shops", Kind::BOOLEAN},
                                           {"price", Kind::NUMBER}});
            // insert reports false when the id is already in the set, so the second and later
            // users of an id are named, not the first.
            if (!ids.insert(unit.intValue("id")).second)
                problem(place, "id", "used twice");
            if (unit.contains("postId"))
                problem(place, "postId", "belongs to owned soldiers");
            if (!isFileStem(unit.stringValue("name"))) {
                problem(place, "name",
                        "\"" + unit.stringValue("name") + "\" cannot stem picture and sound files");
            }
            if (!complete)
                continue;
            // From here on the unit is known to have its keys with values of the right kind, which
            // the two checks below rely on.
            checkUnitValues(place, unit);
            // A condition is what marks an improved kind; a unit without one is a base kind and
            // has nothing to be compared with.
            if (unit.contains("condition"))
                checkSuccessor(place, unit);
        }
        // Runs after the loop and over the whole list, because it starts from the barracks levels
        // and not from the units.
        checkEveryPlayerKindImproves();
    }

    void checkUnitValues(const Place& place, const Dictionary& unit) {
        const std::string& type = unit.stringValue("type");
        static const std::set<std::string> types = {"melee", "range", "bullet", "medic"};
        if (!types.count(type))
            problem(place, "type", "\"" + type + "\" is not a behaviour");
        // protect and minimal_range are not in this list, so 0 is accepted for them.
        for (const char* key : {"health", "damage", "ability", "range", "speed_x", "speed_y"}) {
            if (unit.floatValue(key) <= 0)
                problem(place, key, "must be above 0");
        }
        const Dictionary* bullet = unit.dictionaryValue("bullet");
        // Compares two truths, so it objects both to a unit of type "bullet" without a bullet and
        // to any other type that has one.
        if ((type == "bullet") != (bullet != nullptr)) {
            problem(place, "bullet", "artillery, and only artillery, carries a bullet");
        }
        // Equal values are refused too: a minimal range of 100 needs a range above 100.
        if (type == "bullet" && unit.floatValue("minimal_range") >= unit.floatValue("range")) {
            problem(place, "minimal_range", "must be below the range");
        }
        // Runs for a misplaced bullet as well, so its own values are reported in the same run. The
        // last argument turns on the angle rule.
        if (bullet)
            checkBullet(place, "bullet", *bullet, true);
    }

    void checkBullet(const Place& place, const std::string& key, const Dictionary& bullet,
                     bool ballistic) {
        // Adds the nested dictionary's name to the entry, so a message about the bullet's angle is
        // not taken for one about the unit itself.
        const Place inner{place.file, place.entry + ", " + key};
        if (!hasKeys(inner, bullet,
                     {{"name", Kind::TEXT},
                      {"damage", Kind::NUMBER},
                      {"range", Kind::NUMBER},
                      {"angle", Kind::NUMBER}})) {
            // With a key missing the values below would have nothing to be read from, and the
            // missing key has been reported already.
            return;
        }
        if (!isFileStem(bullet.stringValue("name"))) {
            problem(inner, "name", "cannot stem picture files");
        }
        if (bullet.floatValue("damage") <= 0)
            problem(inner, "damage", "must be above 0");
        if (bullet.floatValue("range") <= 0)
            problem(inner, "range", "must be above 0");
        const float angle = bullet.floatValue("angle");
        // Both ends are excluded: 45 passes, 0 and 90 do not. Bombs of powers are checked with
        // ballistic false, and their angle may be any number.
        if (ballistic && (angle <= 0 || angle >= 90)) {
            problem(inner, "angle", "a shell's launch angle lies between 0 and 90 degrees");
        }
    }

    // An improved kind: same name as a kind without condition, unlocked by the laboratory, and
    // at least as good in every battle value and better in health or damage.
    void checkSuccessor(const Place& place, const Dictionary& unit) {
        const std::vector<std::string> kinds = checkCondition(place, unit.stringValue("condition"));
        // The laboratory level may stand anywhere in the condition; checkBuildings, by contrast,
        // cares which item comes first.
        if (std::find(kinds.begin(), kinds.end(), "lab_level") == kinds.end()) {
            problem(place, "condition", "an improved kind is unlocked by a laboratory level");
        }
        const Dictionary* base = nullptr;
        for (const auto& other : units_) {
            // The unit itself is in this list too, but it has a condition and so cannot be picked
            // as its own base. The first match is taken.
            if (other->stringValue("name") == unit.stringValue("name") &&
                !other->contains("condition")) {
                base = other.get();
                break;
            }
        }
        if (!base) {
            problem(place, "name", "an improved kind needs a kind of the same name to replace");
            // Without a base there is nothing to compare, so the remaining checks are left out.
            return;
        }
        if (base->stringValue("type") != unit.stringValue("type")) {
            problem(place, "type", "differs from the kind it replaces");
        }
        for (const char* key : {"health", "damage", "range", "speed_x", "speed_y"}) {
            // Equal values pass; only a drop is reported. With a base range of 200, an improved
            // range of 200 is fine and 190 is not.
            if (unit.floatValue(key) < base->floatValue(key)) {
                problem(place, key, "lower than in the kind it replaces");
            }
        }
        // A larger ability means rarer strikes, so the comparison is the other way round from the
        // loop above: 1.2 against a base of 1.0 is reported.
        if (unit.floatValue("ability") > base->floatValue("ability")) {
            problem(place, "ability", "strikes less often than the kind it replaces");
        }
        // One of the two has to rise. Health 120 against 100 with equal damage passes; equal
        // health with equal damage does not, however much faster the unit moves.
        if (unit.floatValue("health") <= base->floatValue("health") &&
            unit.floatValue("damage") <= base->floatValue("damage")) {
            problem(place, "health", "neither health nor damage improves on the kind replaced");
        }
        const Dictionary* bullet = unit.dictionaryValue("bullet");
        const Dictionary* baseBullet = base->dictionaryValue("bullet");
        // Compared only when both have a bullet; a bullet that is missing or out of place is
        // reported by checkUnitValues.
        if (bullet && baseBullet &&
            bullet->floatValue("damage") < baseBullet->floatValue("damage")) {
            problem(place, "bullet", "its damage is lower than in the kind it replaces");
        }
    }

    void checkEveryPlayerKindImproves() {
        const std::string file = "barracks.plist";
        const auto& barracks = levels_["barracks_level"];
        for (std::size_t i = 0; i < barracks.size(); ++i) {
            const Dictionary* unit = findById(units_, barracks[i]->intValue("unlock_unit_id"));
            // An unlock that names no unit is left to checkOwnKeys, which looks up the same id.
            if (!unit)
                continue;
            // An improved form is found by name alone: any unit of the same name that carries a
            // condition will do.
            const bool improves = std::any_of(units_.begin(), units_.end(), [&](const auto& u) {
                return u->stringValue("name") == unit->stringValue("name") &&
                       u->contains("condition");
            });
            if (!improves) {
                problem(
                    placeOf(file, i, *barracks[i]), "unlock_unit_id",
                    "the laboratory has no improved form of \"" + unit->stringValue("name") + "\"");
            }
        }
    }

    // ---- buildings -------------------------------------------------------------------------

    void checkBuildings() {
        // The first of each pair must match a key that loadAll filled, because it selects both the
        // table and the branch in checkOwnKeys.
        const std::pair<const char*, const char*> files[] = {{"barracks_level", "barracks.plist"},
                                                             {"mine_level", "mine.plist"},
                                                             {"shop_level", "shop.plist"},
                                                             {"lab_level", "labs.plist"},
                                                             {"rally_level", "rally.plist"}};
        for (const auto& [kind, file] : files) {
            const auto& levels = levels_[kind];
            // A file that could not be read has an empty table and is reported here as well, after
            // the message from readFile.
            if (levels.size() < 5) {
                problems_.push_back(std::string(file) + ": fewer than five levels");
            }
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const Dictionary& level = *levels[i];
                const Place place = placeOf(file, i, level);
                if (!hasKeys(place, level,
                             {{"id", Kind::INTEGER},
                              {"cost", Kind::INTEGER},
                              {"upgrade_time", Kind::INTEGER},
                              {"anchor_point_x", Kind::NUMBER},
                              {"anchor_point_y", Kind::NUMBER},
                              {"condition", Kind::TEXT}})) {
                    // The level's own values are skipped, but it still serves as the previous
                    // level for the next one.
                    continue;
                }
                // The first level has no predecessor and passes null, which turns off the
                // comparisons with the previous level. The expected id counts from 1.
                checkLevel(place, level, i == 0 ? nullptr : levels[i - 1].get(), i + 1);
                checkOwnKeys(kind, place, level, i == 0 ? nullptr : levels[i - 1].get());
            }
        }
    }

    void checkLevel(const Place& place, const Dictionary& level, const Dictionary* previous,
                    std::size_t expectedId) {
        // This also makes a separate search for duplicate ids unnecessary: in 1, 2, 2 the third
        // entry is reported because 3 was expected.
        if (level.intValue("id") != static_cast<int>(expectedId)) {
            problem(place, "id",
                    "levels are numbered 1, 2, 3... in file order; expected " +
                        std::to_string(expectedId));
        }
        for (const char* key : {"anchor_point_x", "anchor_point_y"}) {
            const float anchor = level.floatValue(key);
            // 0 is excluded and 1 is allowed.
            if (anchor <= 0 || anchor > 1)
                problem(place, key, "lies outside (0, 1]");
        }
        if (previous) {
            for (const char* key : {"cost", "upgrade_time"}) {
                // The rise must be strict: a cost of 100 after 100 is reported, just as 90 would
                // be.
                if (level.intValue(key) <= previous->intValue(key)) {
                    problem(place, key, "must rise above the previous level's");
                }
            }
        }
        // The upgrade windows test every level's condition and show its first item's message.
        const std::vector<std::string> kinds =
            checkCondition(place, level.stringValue("condition"));
        // An empty result is passed over, since checkCondition has then recorded a problem of its
        // own.
        if (!kinds.empty() && kinds[0] != "level" && kinds[0] != "barracks_level") {
            problem(place, "condition",
                    "its first item has no message to show (use level or barracks_level first)");
        }
    }

    void checkOwnKeys(const std::string& kind, const Place& place, const Dictionary& level,
                      const Dictionary* previous) {
        // Each building has keys of its own beside the shared ones. "lab_level" matches no branch,
        // so a laboratory level is complete with the shared keys.
        if (kind == "barracks_level") {
            if (!hasKeys(place, level,
                         {{"unlock_unit_id", Kind::INTEGER},
                          {"unlock_unit_name", Kind::TEXT},
                          {"max_trainings", Kind::INTEGER}})) {
                return;
            }
            const Dictionary* unit = findById(units_, level.intValue("unlock_unit_id"));
            // A unit with a condition is an improved kind, which the laboratory gives and not the
            // barracks, so it is refused like an unknown id.
            if (!unit || unit->contains("condition")) {
                problem(place, "unlock_unit_id", "names no unit kind that the barracks trains");
            } else if (unit->stringValue("name") != level.stringValue("unlock_unit_name")) {
                // The barracks file repeats the unit's name beside its id, and the two must agree.
                // This is tested only for an id that passed the check before.
                problem(place, "unlock_unit_name",
                        "is not the name of unit " + level.stringValue("unlock_unit_id"));
            }
            if (level.intValue("max_trainings") < 1)
                problem(place, "max_trainings", "below 1");
            // Unlike cost, this may stay the same from one level to the next; only a drop is
            // reported.
            if (previous && level.intValue("max_trainings") < previous->intValue("max_trainings")) {
                problem(place, "max_trainings", "shrinks from the previous level");
            }
            if (previous &&
                level.intValue("unlock_unit_id") == previous->intValue("unlock_unit_id")) {
                // Compares neighbours only, so a unit that returns after a gap of one level is not
                // reported here.
                problem(place, "unlock_unit_id", "unlocks the previous level's unit again");
            }
        } else if (kind == "mine_level") {
            if (!hasKeys(place, level,
                         {{"earning_coins", Kind::INTEGER},
                          {"max_coins", Kind::INTEGER},
                          {"time", Kind::INTEGER},
                          {"exp", Kind::INTEGER}})) {
                return;
            }
            // These two must be positive and rise strictly with each level. time and exp are only
            // required to be whole numbers.
            for (const char* key : {"earning_coins", "max_coins"}) {
                if (level.intValue(key) < 1)
                    problem(place, key, "below 1");
                if (previous && level.intValue(key) <= previous->intValue(key)) {
                    problem(place, key, "must rise above the previous level's");
                }
            }
        } else if (kind == "shop_level") {
            if (!hasKeys(place, level, {{"unlock_ability", Kind::TEXT}}))
                return;
            checkShopUnlock(place, level);
        } else if (kind == "rally_level") {
            if (!hasKeys(place, level, {{"grid_x", Kind::INTEGER}, {"grid_y", Kind::INTEGER}})) {
                return;
            }
            const int columns = level.intValue("grid_x");
            const int rows = level.intValue("grid_y");
            if (columns < 1)
                problem(place, "grid_x", "below 1");
            if (rows < 1)
                problem(place, "grid_y", "below 1");
            if (previous &&
                columns * rows <= previous->intValue("grid_x") * previous->intValue("grid_y")) {
                // The number of cells has to grow, not each side: after 3 by 4, a grid of 4 by 3
                // is refused with 12 cells again, while 5 by 3 passes with 15.
                problem(place, "grid_x", "the grid must grow from the previous level's");
            }
        }
    }

    // A shop level's unlocked power is sold in the shop from that level on.
    void checkShopUnlock(const Place& place, const Dictionary& level) {
        const std::string& name = level.stringValue("unlock_ability");
        // An empty name is allowed and means that the level unlocks no power.
        if (name.empty())
            return;
        // The power's whole condition must equal this text. Level 3 looks for "shop_level:3", and
        // a power under "shop_level:3,level:5" would not match; checkPowers holds shop powers to a
        // single item as well.
        const std::string gate = "shop_level:" + level.stringValue("id");
        for (const auto& power : powers_) {
            if (power->stringValue("name") == name && power->boolValue("shop") &&
                power->stringValue("condition") == gate) {
                return;
            }
        }
        problem(place, "unlock_ability",
                "no power \"" + name + "\" is sold in the shop under \"" + gate + "\"");
    }

    // ---- experience ------------------------------------------------------------------------

    void checkExperience() {
        const std::string file = "experiance.plist";
        if (experience_.size() < 30)
            problems_.push_back(file + ": fewer than 30 levels");
        for (std::size_t i = 0; i < experience_.size(); ++i) {
            const Dictionary& row = *experience_[i];
            // Built by hand because these rows are known by "level", while placeOf would print an
            // id.
            const Place place{file, "entry " + std::to_string(i + 1) + " (level " +
                                        row.stringValue("level") + ")"};
            if (!hasKeys(place, row, {{"level", Kind::INTEGER}, {"exp", Kind::INTEGER}}))
                continue;
            if (row.intValue("level") != static_cast<int>(i + 1)) {
                problem(place, "level", "levels are numbered 1, 2, 3... in file order");
            }
            if (row.intValue("exp") < 1)
                problem(place, "exp", "below 1");
            // The index test comes first and keeps the first row from reading before the start of
            // the table.
            if (i > 0 && row.intValue("exp") <= experience_[i - 1]->intValue("exp")) {
                problem(place, "exp", "must rise above the previous level's");
            }
        }
    }

    // ---- store items -----------------------------------------------------------------------

    void checkItems() {
        const std::string file = "game_purchase_items.plist";
        std::set<int> ids;
        // Gathers the types seen over the whole loop, for the check after it that both kinds of
        // pack are on offer.
        std::set<int> types;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Dictionary& item = *items_[i];
            const Place place = placeOf(file, i, item);
            if (!hasKeys(place, item,
                         {{"name", Kind::TEXT},
                          {"id", Kind::INTEGER},
                          {"price", Kind::NUMBER},
                          {"type", Kind::INTEGER},
                          {"count", Kind::INTEGER}})) {
                continue;
            }
            if (!ids.insert(item.intValue("id")).second)
                problem(place, "id", "used twice");
            if (!isFileStem(item.stringValue("name"))) {
                problem(place, "name", "cannot stem the offer's picture file");
            }
            if (item.intValue("count") < 1)
                problem(place, "count", "below 1");
            if (item.floatValue("price") <= 0)
                problem(place, "price", "must be above 0");
            // The condition is optional for a store item; when the key is there, its text must be
            // a valid condition and not empty.
            if (item.contains("condition"))
                checkCondition(place, item.stringValue("condition"));
            const int type = item.intValue("type");
            types.insert(type);
            // Only diamond packs are bought through the store, so only they are matched with one
            // of its products.
            if (type == 0) {
                checkStoreProduct(place, item);
            } else if (type != 1) {
                problem(place, "type", "is neither 0 (diamonds) nor 1 (gold)");
            }
        }
        if (!types.count(0) || !types.count(1)) {
            problems_.push_back(file + ": the store sells both diamond packs and gold packs");
        }
    }

    // A diamond pack is a product of the desktop sandbox store, at the store's price.
    void checkStoreProduct(const Place& place, const Dictionary& item) {
        // Asked for here and not in checkItems, because gold packs do not need the key.
        if (!hasKeys(place, item, {{"purchaseId", Kind::TEXT}}))
            return;
        const auto product = storePrices_.find(item.stringValue("purchaseId"));
        if (product == storePrices_.end()) {
            // This branch comes first since product must not be dereferenced when the search has
            // failed.
            problem(place, "purchaseId",
                    "\"" + item.stringValue("purchaseId") + "\" is not a product of the store");
        } else if (product->second != "$" + engine::formatFloat(item.floatValue("price"))) {
            problem(place, "price", "the store sells it for " + product->second);
        }
    }

    // ---- powers ----------------------------------------------------------------------------

    void checkPowers() {
        const std::string file = "game_powers.plist";
        std::set<int> ids;
        // Counts the shop's powers by type. A type that is never sold reads as 0 in the loop at
        // the end, because operator[] creates the missing entry.
        std::map<int, int> soldByType;
        for (std::size_t i = 0; i < powers_.size(); ++i) {
            const Dictionary& power = *powers_[i];
            const Place place = placeOf(file, i, power);
            if (!hasKeys(place, power,
                         {{"id", Kind::INTEGER},
                          {"name", Kind::TEXT},
                          {"type", Kind::INTEGER},
                          {"price", Kind::NUMBER},
                          {"price_energy", Kind::INTEGER},
                          {"shop", Kind::BOOLEAN},
                          {"off_image", Kind::TEXT},
                          {"on_image", Kind::TEXT},
                          {"condition", Kind::TEXT},
                          {"description", Kind::DICTIONARY}})) {
                // Skipping the power here is what allows its description to be dereferenced
                // further down.
                continue;
            }
            if (!ids.insert(power.intValue("id")).second)
                problem(place, "id", "used twice");
            if (!isFileStem(power.stringValue("name"))) {
                problem(place, "name", "cannot stem the offer's picture file");
            }
            const int type = power.intValue("type");
            if (type < 1 || type > 3)
                problem(place, "type", "is not 1, 2 or 3");
            // Both ends are allowed, so a power may cost the whole 100.
            if (power.intValue("price_energy") < 1 || power.intValue("price_energy") > 100) {
                problem(place, "price_energy", "lies outside 1 to 100, a battle's energy");
            }
            if (power.floatValue("price") <= 0)
                problem(place, "price", "must be above 0");
            // A type outside 1 to 3 matches no branch there and adds no second problem.
            checkDescription(place, type, *power.dictionaryValue("description"));
            const std::vector<std::string> kinds =
                checkCondition(place, power.stringValue("condition"));
            if (power.boolValue("shop")) {
                ++soldByType[type];
                // Compares the complete list, so the condition must be exactly one shop level; a
                // second item beside it is refused. checkShopUnlock depends on this when it
                // compares the condition text.
                if (kinds != std::vector<std::string>{"shop_level"}) {
                    problem(place, "condition", "a power in the shop is unlocked by a shop level");
                }
            } else {
                // A power outside the shop must be an improved one; there is no third sort. It is
                // passed by index because its place in the file matters.
                checkImprovedPower(place, i, kinds);
            }
        }
        for (int type = 1; type <= 3; ++type) {
            // Reports both too few and too many: 0 and 2 powers of a type are equally wrong.
            if (soldByType[type] != 1) {
                problems_.push_back(file + ": the shop sells " + std::to_string(soldByType[type]) +
                                    " powers of type " + std::to_string(type) + ", not one");
            }
        }
    }

    void checkDescription(const Place& place, int type, const Dictionary& description) {
        const Place inner{place.file, place.entry + ", description"};
        // The type decides the shape: 1 describes a unit that joins as reinforcement, 2 an effect
        // with a duration, 3 a number of bombs with a bullet.
        if (type == 1) {
            if (!hasKeys(inner, description,
                         {{"type", Kind::TEXT},
                          {"name", Kind::TEXT},
                          {"health", Kind::NUMBER},
                          {"range", Kind::NUMBER},
                          {"damage", Kind::NUMBER},
                          {"ability", Kind::NUMBER},
                          {"speed_x", Kind::NUMBER},
                          {"speed_y", Kind::NUMBER}})) {
                return;
            }
            const std::string& name = description.stringValue("name");
            // Name and type must match in the same unit, so a known name with another unit's type
            // is refused.
            const bool known = std::any_of(units_.begin(), units_.end(), [&](const auto& unit) {
                return unit->stringValue("name") == name &&
                       unit->stringValue("type") == description.stringValue("type");
            });
            if (!known)
                problem(inner, "name", "\"" + name + "\" is no unit kind of that type");
            // Needed beside the lookup above, which an artillery unit passes with its own name and
            // type. The description has no bullet to give it.
            if (description.stringValue("type") == "bullet") {
                problem(inner, "type", "reinforcements carry no bullet");
            }
        } else if (type == 2) {
            if (hasKeys(inner, description, {{"name", Kind::TEXT}, {"duration", Kind::INTEGER}})) {
                if (!isFileStem(description.stringValue("name"))) {
                    problem(inner, "name", "cannot stem picture files");
                }
                // The duration is a whole number, so 1 is the shortest that passes.
                if (description.intValue("duration") < 1)
                    problem(inner, "duration", "below 1");
            }
        } else if (type == 3) {
            if (hasKeys(inner, description,
                        {{"name", Kind::TEXT},
                         {"bullet_count", Kind::INTEGER},
                         {"bullet", Kind::DICTIONARY}})) {
                if (!isFileStem(description.stringValue("name"))) {
                    problem(inner, "name", "cannot stem picture files");
                }
                if (description.intValue("bullet_count") < 1) {
                    problem(inner, "bullet_count", "below 1");
                }
                // Takes the outer place and a key that names both levels, because checkBullet adds
                // the key itself; with inner, "description" would appear twice. hasKeys has made
                // sure that the bullet is a dictionary.
                checkBullet(place, "description, bullet", *description.dictionaryValue("bullet"),
                            false);
            }
        }
    }

    // A power not sold in the shop improves the shop's power of its name: the laboratory gates
    // it, it comes first in the file (the laboratory's lookup takes the first that applies),
    // costs no more energy, and does more.
    void checkImprovedPower(const Place& place, std::size_t index,
                            const std::vector<std::string>& kinds) {
        const Dictionary& power = *powers_[index];
        // Other items may stand beside the laboratory level, whereas a power in the shop may have
        // its shop level alone.
        if (std::find(kinds.begin(), kinds.end(), "lab_level") == kinds.end()) {
            problem(place, "condition", "an improved power is unlocked by a laboratory level");
        }
        const Dictionary* base = nullptr;
        std::size_t baseIndex = 0;
        for (std::size_t i = 0; i < powers_.size(); ++i) {
            // The power itself is not sold in the shop, so this search cannot find it as its own
            // base.
            if (powers_[i]->stringValue("name") == power.stringValue("name") &&
                powers_[i]->boolValue("shop")) {
                base = powers_[i].get();
                // Kept for the order check: a base at index 2 with its improved form at index 5 is
                // reported, the reverse is right.
                baseIndex = i;
                break;
            }
        }
        if (!base) {
            problem(place, "name", "no power of that name is sold in the shop to improve");
            return;
        }
        if (baseIndex < index) {
            problem(place, "name", "an improved power must come before the power it improves");
        }
        if (base->intValue("type") != power.intValue("type")) {
            problem(place, "type", "differs from the power it improves");
            // The descriptions of different types have different keys, so comparing them further
            // would make no sense.
            return;
        }
        // An equal price passes, since the improvement may lie in the description alone.
        if (power.intValue("price_energy") > base->intValue("price_energy")) {
            problem(place, "price_energy", "costs more energy than the power it improves");
        }
        const Dictionary* mine = power.dictionaryValue("description");
        const Dictionary* theirs = base->dictionaryValue("description");
        // The base may be an entry that failed its own key check and has no description; that
        // problem is reported under the base.
        if (!mine || !theirs)
            return;
        if (!describesMore(power.intValue("type"), *mine, *theirs)) {
            problem({place.file, place.entry + ", description"}, "name",
                    "does no more than the power it improves");
        }
    }

    // Decides by type whether mine beats theirs: nothing that counts may be worse, and at least
    // one value must be better.
    static bool describesMore(int type, const Dictionary& mine, const Dictionary& theirs) {
        auto notBelow = [&](const char* key) {
            return mine.floatValue(key) >= theirs.floatValue(key);
        };
        auto above = [&](const char* key) { return mine.floatValue(key) > theirs.floatValue(key); };
        if (type == 1) {
            // A lower ability means more frequent strikes, so it may fall but not rise. Faster
            // strikes alone are not enough; health or damage has to go up.
            return notBelow("health") && notBelow("damage") &&
                   mine.floatValue("ability") <= theirs.floatValue("ability") &&
                   (above("health") || above("damage"));
        }
        if (type == 2)
            return above("duration");
        const Dictionary* bomb = mine.dictionaryValue("bullet");
        const Dictionary* theirBomb = theirs.dictionaryValue("bullet");
        // Also ends the comparison for a type outside 1 to 3 whose description has no bullet.
        if (!bomb || !theirBomb)
            return false;
        const bool moreDamage = bomb->floatValue("damage") > theirBomb->floatValue("damage");
        // Count and damage are judged separately, not as a product. Against 4 bombs of 20, 5 of 20
        // pass, but 6 of 15 fail although their total of 90 exceeds 80, because each bomb is
        // weaker.
        return notBelow("bullet_count") &&
               bomb->floatValue("damage") >= theirBomb->floatValue("damage") &&
               (above("bullet_count") || moreDamage);
    }

    // ---- sounds ----------------------------------------------------------------------------

    // Every unit kind, and "bomb" for shells, has its four sounds at the paths the asset
    // generator writes: "sounds/units/<name>_<action>.wav".
    void checkSounds() {
        if (!sounds_)
            return;
        // A set, because an improved kind shares its base's name and so its sounds; each name is
        // checked once.
        std::set<std::string> names = {"bomb"};
        for (const auto& unit : units_)
            names.insert(unit->stringValue("name"));
        const std::string file = "sounds/unit_sounds.plist";
        for (const std::string& name : names) {
            const Place place{file, "entry \"" + name + "\""};
            const Dictionary* sounds = sounds_->dictionaryValue(name);
            if (!sounds) {
                problem(place, name, "the unit kind has no sounds");
                // One problem stands for the whole entry, instead of four more for its actions.
                continue;
            }
            for (const char* action : {"attack", "run", "stay", "die"}) {
                const std::string expected = "sounds/units/" + name + "_" + action + ".wav";
                // Only the path's text is compared, for example "sounds/units/bomb_die.wav"; the
                // sound file itself is not opened.
                if (sounds->stringValue(action) != expected) {
                    problem(place, action, "expected \"" + expected + "\"");
                }
            }
        }
        // The opposite direction: an entry left over from a renamed or removed unit would go
        // unnoticed by the loop above.
        for (const std::string& name : sounds_->keys()) {
            if (!names.count(name)) {
                problem({file, "entry \"" + name + "\""}, name, "names no unit kind");
            }
        }
    }

    std::string folder_;
    std::vector<std::string> problems_;
    std::vector<RefPtr<Dictionary>> units_;
    // Building levels by condition kind, such as "shop_level", each table in file order, which the
    // comparisons with the previous level rely on.
    std::map<std::string, std::vector<RefPtr<Dictionary>>> levels_;
    std::vector<RefPtr<Dictionary>> experience_;
    std::vector<RefPtr<Dictionary>> items_;
    std::vector<RefPtr<Dictionary>> powers_;
    RefPtr<Dictionary> sounds_;
    // Price text by product id, taken from the desktop store's file.
    std::map<std::string, std::string> storePrices_;
};

}  // namespace

std::vector<std::string> checkCatalogue(const std::string& resourceFolder) {
    // A fresh Checker for each call, so no tables or problems carry over from one folder to the
    // next.
    return Checker(resourceFolder).run();
}

}  // namespace catalogue_testing
