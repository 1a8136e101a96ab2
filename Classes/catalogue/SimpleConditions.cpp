/*
 * Judges unlock conditions that carry a single number against the player's progress. Each accept
 * either compares the number with a level or asks the progress about it as an id, and refuses when
 * there is no progress. getUnmetNeeds builds on the subclass's accept and getNeedKey: it turns a
 * refusal into one localised line with the number filled in.
 */
#include "catalogue/SimpleConditions.h"

#include <climits>

#include "catalogue/IPlayerProgress.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"

namespace {

// True when the player's building of that kind has a level id of at least n (a player without
// the building has -1).
bool buildAtLeast(const IPlayerProgress* progress, int buildType, int n) {
    // A missing building fails even a need of 0, because -1 >= 0 is false, while a building with
    // level id 0 meets it.
    return progress && progress->getBuildId(buildType) >= n;
}

}  // namespace

// Reads the digits after the last colon, or from the start when there is none, and stops at the
// first other character. "a:12x" gives 12; "a:" and "a:-5" give 0.
int SimpleCondition::parseNumber(const std::string& token) {
    const std::size_t colon = token.rfind(':');
    const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
    int number = 0;
    for (std::size_t i = start; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        const int digit = token[i] - '0';
        // Tested before the multiplication, because signed overflow is undefined. With a 32-bit
        // int and 214748364 read so far, a next digit of 7 still fits and gives 2147483647, while
        // an 8 returns INT_MAX at once.
        if (number > (INT_MAX - digit) / 10)
            return INT_MAX;
        number = number * 10 + digit;
    }
    return number;
}

std::vector<std::string> SimpleCondition::getUnmetNeeds(const IPlayerProgress* progress) const {
    // Without progress accept refuses, so the need is listed as unmet.
    if (accept(progress))
        return {};
    return {LocalisedStrings::format(getNeedKey(), {std::to_string(number_)})};
}

bool LevelCondition::accept(const IPlayerProgress* progress) const {
    return progress && progress->getLevel() >= getNumber();
}

std::string LevelCondition::getErrorString() const {
    return LocalisedStrings::get(Resources::STRING_CONDITION_LEVEL_ERROR);
}

// The number is the id of one stage, not a minimum as in LevelCondition.
bool GameLevelCondition::accept(const IPlayerProgress* progress) const {
    return progress && progress->hasLevel(getNumber());
}

bool MineLevelCondition::accept(const IPlayerProgress* progress) const {
    return buildAtLeast(progress, MapBuildConfig::MINE, getNumber());
}

bool BarrackLevelCondition::accept(const IPlayerProgress* progress) const {
    return buildAtLeast(progress, MapBuildConfig::BARRACKS, getNumber());
}

std::string BarrackLevelCondition::getErrorString() const {
    // The number follows the text directly, so any space between them must come from the localised
    // string. With no source installed the result is the bare number.
    return LocalisedStrings::get(Resources::STRING_CONDITION_BARRACK_ERROR) +
           std::to_string(getNumber());
}

bool UnitIdCondition::accept(const IPlayerProgress* progress) const {
    return progress && progress->canBuyUnit(getNumber());
}

bool PowerIdCondition::accept(const IPlayerProgress* progress) const {
    return progress && progress->hasPower(getNumber());
}

bool RallyLevelCondition::accept(const IPlayerProgress* progress) const {
    return buildAtLeast(progress, MapBuildConfig::RALLY, getNumber());
}

bool LabLevelCondition::accept(const IPlayerProgress* progress) const {
    return buildAtLeast(progress, MapBuildConfig::LAB, getNumber());
}

bool ShopLevelCondition::accept(const IPlayerProgress* progress) const {
    return buildAtLeast(progress, MapBuildConfig::SHOP, getNumber());
}

bool GameLevelGroupCondition::accept(const IPlayerProgress* progress) const {
    return progress && progress->hasLevelGroup(getNumber());
}

// The getNeedKey overrides return string keys, not texts; the localised text needs a "{1}" mark
// for the number to appear.
const char* LevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_LEVEL;
}

const char* GameLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_STAGE;
}

const char* MineLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_MINE_LEVEL;
}

const char* BarrackLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_BARRACKS_LEVEL;
}

const char* UnitIdCondition::getNeedKey() const {
    return Resources::STRING_NEED_UNIT;
}

const char* PowerIdCondition::getNeedKey() const {
    return Resources::STRING_NEED_POWER;
}

const char* RallyLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_RALLY_LEVEL;
}

const char* LabLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_LAB_LEVEL;
}

const char* ShopLevelCondition::getNeedKey() const {
    return Resources::STRING_NEED_SHOP_LEVEL;
}

const char* GameLevelGroupCondition::getNeedKey() const {
    return Resources::STRING_NEED_STAGE_GROUP;
}
