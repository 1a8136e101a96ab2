#include "catalogue/SimpleConditions.h"

#include <algorithm>
#include <climits>

#include "app/Resources.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/Profile.h"

namespace {

// True when the profile's building of that kind has a level id of at least n (a profile without
// the building has -1).
bool buildAtLeast(const Profile* profile, int buildType, int n) {
    return profile && profile->getBuildId(buildType) >= n;
}

// True when some record of the list satisfies the test.
template <class List, class Test>
bool holds(const Profile* profile, const List& (Profile::*list)() const, Test test) {
    if (!profile)
        return false;
    const auto& records = (profile->*list)();
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& record) { return test(*record); });
}

}  // namespace

int SimpleCondition::parseNumber(const std::string& token) {
    const std::size_t colon = token.rfind(':');
    const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
    int number = 0;
    for (std::size_t i = start; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        const int digit = token[i] - '0';
        if (number > (INT_MAX - digit) / 10)
            return INT_MAX;
        number = number * 10 + digit;
    }
    return number;
}

std::vector<std::string> SimpleCondition::getUnmetNeeds(const Profile* profile) const {
    if (accept(profile))
        return {};
    return {LocalisedStrings::format(getNeedKey(), {std::to_string(number_)})};
}

bool LevelCondition::accept(const Profile* profile) const {
    return profile && profile->getLevel() >= getNumber();
}

std::string LevelCondition::getErrorString() const {
    return LocalisedStrings::get(Resources::STRING_CONDITION_LEVEL_ERROR);
}

bool GameLevelCondition::accept(const Profile* profile) const {
    return holds(profile, &Profile::getLevels,
                 [&](const Profile::ProfileLevel& stage) { return stage.id == getNumber(); });
}

bool MineLevelCondition::accept(const Profile* profile) const {
    return buildAtLeast(profile, MapBuildConfig::MINE, getNumber());
}

bool BarrackLevelCondition::accept(const Profile* profile) const {
    return buildAtLeast(profile, MapBuildConfig::BARRACKS, getNumber());
}

std::string BarrackLevelCondition::getErrorString() const {
    return LocalisedStrings::get(Resources::STRING_CONDITION_BARRACK_ERROR) +
           std::to_string(getNumber());
}

bool UnitIdCondition::accept(const Profile* profile) const {
    return holds(profile, &Profile::getCanBuyUnits,
                 [&](const Profile::ProfileCanBuy& unit) { return unit.unitId == getNumber(); });
}

bool PowerIdCondition::accept(const Profile* profile) const {
    return holds(profile, &Profile::getPowers,
                 [&](const Profile::ProfilePower& power) { return power.id == getNumber(); });
}

bool RallyLevelCondition::accept(const Profile* profile) const {
    return buildAtLeast(profile, MapBuildConfig::RALLY, getNumber());
}

bool LabLevelCondition::accept(const Profile* profile) const {
    return buildAtLeast(profile, MapBuildConfig::LAB, getNumber());
}

bool ShopLevelCondition::accept(const Profile* profile) const {
    return buildAtLeast(profile, MapBuildConfig::SHOP, getNumber());
}

bool GameLevelGroupCondition::accept(const Profile* profile) const {
    return holds(profile, &Profile::getOpenedLevelGroups,
                 [&](const Profile::ProfileLevelGroup& group) { return group.id == getNumber(); });
}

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
