/*
 * Turns condition text into objects that can test a profile. Text without a comma is a single item
 * and gives null when its kind is unknown; text with a comma gives a ComplexCondition of the items
 * that could be parsed. Each item is matched by its leading name against a table, whose function
 * builds the condition.
 */
#include "catalogue/Condition.h"

#include <string_view>

#include "catalogue/ComplexCondition.h"
#include "catalogue/SimpleConditions.h"

namespace {

using KindParser = std::unique_ptr<Condition> (*)(const std::string& token);

// Gives the kinds' parse functions one common signature, so that the table can hold them as plain
// function pointers.
template <class Kind>
std::unique_ptr<Condition> parseKind(const std::string& token) {
    return Kind::parse(token);
}

struct Kind {
    std::string_view name;
    KindParser parse;
};

// A new kind needs a row here to be recognised. Names are compared whole, so "game_level" does not
// catch "game_level_group".
constexpr Kind kKinds[] = {
    {"level", parseKind<LevelCondition>},
    {"game_level", parseKind<GameLevelCondition>},
    {"mine_level", parseKind<MineLevelCondition>},
    {"barracks_level", parseKind<BarrackLevelCondition>},
    {"unit_id", parseKind<UnitIdCondition>},
    {"power_id", parseKind<PowerIdCondition>},
    {"rally_level", parseKind<RallyLevelCondition>},
    {"lab_level", parseKind<LabLevelCondition>},
    {"shop_level", parseKind<ShopLevelCondition>},
    {"game_level_group", parseKind<GameLevelGroupCondition>},
};

// One item: the kind named before its first colon, built from the whole item; null when the
// name is not a known kind.
std::unique_ptr<Condition> parseItem(const std::string& item) {
    // "level:3" gives "level"; an item without a colon is taken whole as the name. Spaces are not
    // trimmed.
    const std::string_view name = std::string_view(item).substr(0, item.find(':'));
    for (const Kind& kind : kKinds) {
        if (kind.name == name)
            return kind.parse(item);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Condition> Condition::parse(const std::string& text) {
    if (text.find(',') == std::string::npos)
        return parseItem(text);
    auto complex = std::make_unique<ComplexCondition>();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        // An empty piece is skipped: "level:3,,unit_id:5" gives two items, at 0 and 9.
        if (end > start)
            complex->addCondition(parseItem(text.substr(start, end - start)));
        start = end + 1;
    }
    return complex;
}
