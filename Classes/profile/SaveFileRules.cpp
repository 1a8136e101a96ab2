#include "profile/SaveFileRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "catalogue/MapBuildConfig.h"
#include "profile/Training.h"

// Sections: how values are read and named, the checks, the table, then the two walks.

namespace SaveFileRules {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;

constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kIntMin = std::numeric_limits<int>::min();
// The longest text kept in a save file (a name).
constexpr std::size_t kMaxText = 64;
// The longest stretch of a bad value quoted in a message, and the longest number.
constexpr std::size_t kQuoted = 40;
// The longest job a save file may hold, in seconds: what the jobs' arithmetic takes as an int.
constexpr double kLongestJob = static_cast<double>(kIntMax);

// A value as a message shows it: quoted, cut short, what cannot be printed as "?".
std::string quoted(const std::string& text) {
    std::string shown;
    for (char c : text.substr(0, kQuoted)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7f ? c : '?';
    }
    return "\"" + shown + (text.size() > kQuoted ? "...\"" : "\"");
}

std::optional<long long> wholeNumber(const std::string& text) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, number);
    if (text.empty() || failure != std::errc() || last != end)
        return std::nullopt;
    return number;
}

std::optional<double> decimalNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, number);
    if (text.empty() || failure != std::errc() || last != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// How a value breaks its rule: the reason, and for a rule with bounds the text the loader reads
// instead (the nearest bound, or for what is no number at all the value nearest 0).
struct Breach {
    explicit Breach(std::string why, std::optional<std::string> near = std::nullopt)
        : reason(std::move(why)), nearest(std::move(near)) {}

    std::string reason;
    std::optional<std::string> nearest;
};

// What a check looks at: the value's text, the entry that holds it (for rules that look at the
// entry's other values) and the game's ids (null when unknown: a check that needs them passes).
struct Subject {
    const std::string& text;
    const Dictionary& entry;
    const KnownIds* known;
};

using Check = std::function<std::optional<Breach>(const Subject&)>;

// A bound of a range: a number, or one of the game's counts (plus an offset).
struct Limit {
    long long fixed = 0;
    int KnownIds::*count = nullptr;
    long long offset = 0;

    // Empty when the limit needs the game's ids and they are unknown.
    std::optional<long long> of(const KnownIds* known) const {
        if (!count)
            return fixed;
        if (!known)
            return std::nullopt;
        return known->*count + offset;
    }
};

Limit fixed(long long number) {
    return {number};
}

Limit countOf(int KnownIds::*count, long long offset = 0) {
    return {0, count, offset};
}

std::optional<Breach> tooLong(const std::string& text, std::size_t longest,
                              std::optional<std::string> nearest = {}) {
    if (text.size() <= longest)
        return std::nullopt;
    return Breach{quoted(text) + " is longer than " + std::to_string(longest) + " characters",
                  std::move(nearest)};
}

// A whole number from `low` to `high`.
Check whole(Limit low, Limit high) {
    return [low, high](const Subject& value) -> std::optional<Breach> {
        const long long lowest =
            low.of(value.known).value_or(std::numeric_limits<long long>::min());
        const long long highest =
            high.of(value.known).value_or(std::numeric_limits<long long>::max());
        const std::string nearZero = std::to_string(std::clamp(0LL, lowest, highest));
        if (auto breach = tooLong(value.text, kQuoted, nearZero))
            return breach;
        const auto number = wholeNumber(value.text);
        if (!number)
            return Breach{quoted(value.text) + " is not a whole number", nearZero};
        if (*number >= lowest && *number <= highest)
            return std::nullopt;
        return Breach{value.text + " is out of range (" + std::to_string(lowest) + " to " +
                          std::to_string(highest) + ")",
                      std::to_string(std::clamp(*number, lowest, highest))};
    };
}

// Empty text, or what `check` accepts.
Check orEmpty(Check check) {
    return [check](const Subject& value) -> std::optional<Breach> {
        if (value.text.empty())
            return std::nullopt;
        return check(value);
    };
}

// A length of time in seconds, from 0 to the longest job.
Check seconds() {
    return [](const Subject& value) -> std::optional<Breach> {
        if (auto breach = tooLong(value.text, kQuoted, "0"))
            return breach;
        const auto number = decimalNumber(value.text);
        if (!number)
            return Breach{quoted(value.text) + " is not a length of time in seconds", "0"};
        if (*number >= 0 && *number <= kLongestJob)
            return std::nullopt;
        return Breach{
            value.text + " is out of range (0 to " + std::to_string(kIntMax) + " seconds)",
            engine::formatFloat(std::clamp(*number, 0.0, kLongestJob))};
    };
}

Check text(std::size_t longest) {
    return [longest](const Subject& value) { return tooLong(value.text, longest); };
}

// One of a few texts, written as they stand; `what` says what they are.
Check oneOf(std::vector<std::string> choices, std::string what) {
    return [choices, what](const Subject& value) -> std::optional<Breach> {
        if (std::find(choices.begin(), choices.end(), value.text) != choices.end())
            return std::nullopt;
        return Breach{quoted(value.text) + " is not " + what};
    };
}

// A whole number that `known` says is an id of the game's data, described by `what`.
Check id(std::function<bool(const KnownIds&, long long)> known, std::string what) {
    const Check number = whole(fixed(kIntMin), fixed(kIntMax));
    return [number, known, what](const Subject& value) -> std::optional<Breach> {
        if (auto breach = number(value))
            return Breach{breach->reason};
        if (!value.known || known(*value.known, *wholeNumber(value.text)))
            return std::nullopt;
        return Breach{value.text + " is not " + what};
    };
}

Check idIn(std::set<int> KnownIds::*ids, std::string what) {
    return id([ids](const KnownIds& known,
                    long long number) { return (known.*ids).count(static_cast<int>(number)) != 0; },
              std::move(what));
}

Check unitKind() {
    return id([](const KnownIds& known,
                 long long kind) { return known.unitNames.count(static_cast<int>(kind)) != 0; },
              "a unit kind of the game");
}

Check unitName() {
    return [](const Subject& value) -> std::optional<Breach> {
        if (auto breach = tooLong(value.text, kMaxText))
            return breach;
        if (!value.known)
            return std::nullopt;
        for (const auto& [kind, name] : value.known->unitNames) {
            if (name == value.text)
                return std::nullopt;
        }
        return Breach{quoted(value.text) + " is not the name of a unit kind of the game"};
    };
}

// A level id of the building kind. The catalogue numbers each kind's levels without a gap, so a
// level past the catalogue's has a nearest one.
Check buildingLevel(int kind) {
    const Check number = whole(fixed(kIntMin), fixed(kIntMax));
    return [number, kind](const Subject& value) -> std::optional<Breach> {
        const std::set<int>* levels = nullptr;
        if (value.known) {
            const auto found = value.known->buildingLevels.find(kind);
            if (found != value.known->buildingLevels.end() && !found->second.empty())
                levels = &found->second;
        }
        if (auto breach = number(value)) {
            if (levels)
                breach->nearest = std::to_string(*levels->begin());
            return breach;
        }
        const int level = static_cast<int>(*wholeNumber(value.text));
        if (!value.known || (levels && levels->count(level) != 0))
            return std::nullopt;
        Breach breach{value.text + " is not a level of building kind " + std::to_string(kind)};
        if (levels)
            breach.nearest = std::to_string(std::clamp(level, *levels->begin(), *levels->rbegin()));
        return breach;
    };
}

Check buildingKindWithLevels() {
    return id(
        [](const KnownIds& known, long long kind) {
            return known.buildingLevels.count(static_cast<int>(kind)) != 0;
        },
        "a building kind with levels");
}

Check powerId() {
    return id([](const KnownIds& known,
                 long long power) { return known.powerTypes.count(static_cast<int>(power)) != 0; },
              "a power of the game");
}

// The type of the power the entry's "id" names.
Check powerType() {
    const Check number = whole(fixed(kIntMin), fixed(kIntMax));
    return [number](const Subject& value) -> std::optional<Breach> {
        if (auto breach = number(value))
            return Breach{breach->reason};
        if (!value.known)
            return std::nullopt;
        const auto power = value.known->powerTypes.find(value.entry.intValue("id"));
        if (power == value.known->powerTypes.end() || power->second == *wholeNumber(value.text))
            return std::nullopt;
        return Breach{value.text + " is not the type of power " + std::to_string(power->first) +
                      " (" + std::to_string(power->second) + ")"};
    };
}

// How many of a power the player holds: at least 1, except that a laboratory improvement stays
// listed at 0 after its last use (so the next purchase brings it back).
Check powerCount() {
    const Check held = whole(fixed(1), fixed(kIntMax));
    const Check usedUp = whole(fixed(0), fixed(kIntMax));
    return [held, usedUp](const Subject& value) -> std::optional<Breach> {
        const bool improved =
            !value.known || value.known->improvedPowers.count(value.entry.intValue("id")) != 0;
        return improved ? usedUp(value) : held(value);
    };
}

bool unitJob(const Dictionary& job) {
    return job.intValue("type") == Training::UNIT;
}

bool buildJob(const Dictionary& job) {
    return !unitJob(job);
}

// Whether a file may lack the value.
enum Presence { REQUIRED, OPTIONAL };
// What the loader does with a value that breaks its rule: reads the nearest value within it
// (what has no nearest value is left out), or leaves it out.
enum class OnLoad { CAP, DROP };

struct Rule {
    const char* section;
    const char* key;
    Check check;
    Presence presence;
    OnLoad onLoad;
    // The rule holds only for entries this accepts; every entry without it.
    std::function<bool(const Dictionary&)> when = {};
};

// The save file's sections, in the order they are checked: "user" is a dictionary, the others
// lists of dictionaries.
constexpr const char* kSections[] = {"user",   "units",        "trainings",
                                     "grid",   "powers",       "opened_levels_group",
                                     "levels", "units_can_by", "tutorials"};

bool isList(const std::string& section) {
    return section != "user";
}

// The table. A new value of the save file is one row, such as "music" below: a switch that old
// saves lack and the loader leaves out (so that it reads as on) when it is neither 0 nor 1.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {"user", "name", text(kMaxText), REQUIRED, OnLoad::DROP},
        {"user", "level", whole(fixed(1), countOf(&KnownIds::highestLevel)), REQUIRED, OnLoad::CAP},
        {"user", "coins", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"user", "diamonds", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"user", "exp", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"user", "battle_energy", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"user", "level_notified", whole(fixed(1), fixed(2)), REQUIRED, OnLoad::DROP},
        // Saves from before the speed choice or the settings have none (and play at normal
        // speed, with music and sound on, in the system's language).
        {"user", "battle_speed", whole(fixed(1), fixed(2)), OPTIONAL, OnLoad::DROP},
        {"user", "music", whole(fixed(0), fixed(1)), OPTIONAL, OnLoad::DROP},
        {"user", "sound", whole(fixed(0), fixed(1)), OPTIONAL, OnLoad::DROP},
        {"user", "lang", oneOf({"en", "ru"}, "a language of the game (en or ru)"), OPTIONAL,
         OnLoad::DROP},
        // Empty: the mine starts counting when the file is read.
        {"user", "startTime", orEmpty(whole(fixed(0), fixed(kLastSecond))), REQUIRED, OnLoad::DROP},
        {"user", "barrack_id", buildingLevel(MapBuildConfig::BARRACKS), REQUIRED, OnLoad::CAP},
        {"user", "shop_id", buildingLevel(MapBuildConfig::SHOP), REQUIRED, OnLoad::CAP},
        {"user", "lab_id", buildingLevel(MapBuildConfig::LAB), REQUIRED, OnLoad::CAP},
        {"user", "mine_id", buildingLevel(MapBuildConfig::MINE), REQUIRED, OnLoad::CAP},
        {"user", "rally_id", buildingLevel(MapBuildConfig::RALLY), REQUIRED, OnLoad::CAP},

        {"units", "id", unitKind(), REQUIRED, OnLoad::DROP},
        {"units", "count", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"units", "post_id", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},

        {"trainings", "type", whole(fixed(kIntMin), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        // The next building job takes one above the highest id.
        {"trainings", "id", whole(fixed(1), fixed(kIntMax - 1)), REQUIRED, OnLoad::CAP},
        {"trainings", "coins", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"trainings", "start_time", whole(fixed(0), fixed(kLastSecond)), REQUIRED, OnLoad::CAP},
        {"trainings", "build_id", whole(fixed(kIntMin), fixed(kIntMax)), REQUIRED, OnLoad::CAP},
        {"trainings", "delay", seconds(), REQUIRED, OnLoad::CAP},
        // A cancelled job has been refunded: a job that may be one is left out.
        {"trainings", "close", oneOf({"true", "false"}, "true or false"), OPTIONAL, OnLoad::DROP},
        {"trainings", "unit_id", unitKind(), REQUIRED, OnLoad::DROP, unitJob},
        {"trainings", "build_type", whole(fixed(kIntMin), fixed(kIntMax)), REQUIRED, OnLoad::CAP,
         unitJob},
        {"trainings", "unit_id", whole(fixed(kIntMin), fixed(kIntMax)), REQUIRED, OnLoad::CAP,
         buildJob},
        {"trainings", "build_type", buildingKindWithLevels(), REQUIRED, OnLoad::DROP, buildJob},

        {"grid", "unit_id", unitKind(), REQUIRED, OnLoad::DROP},
        {"grid", "x", whole(fixed(0), countOf(&KnownIds::gridSide, -1)), REQUIRED, OnLoad::DROP},
        {"grid", "y", whole(fixed(0), countOf(&KnownIds::gridSide, -1)), REQUIRED, OnLoad::DROP},
        {"grid", "post_unit_id", whole(fixed(0), fixed(kIntMax)), REQUIRED, OnLoad::DROP},

        {"powers", "id", powerId(), REQUIRED, OnLoad::DROP},
        {"powers", "count", powerCount(), REQUIRED, OnLoad::DROP},
        {"powers", "type", powerType(), REQUIRED, OnLoad::DROP},

        {"opened_levels_group", "id", idIn(&KnownIds::stageGroups, "a stage group of the campaign"),
         REQUIRED, OnLoad::DROP},

        {"levels", "id", idIn(&KnownIds::stages, "a stage of the campaign"), REQUIRED,
         OnLoad::DROP},
        {"levels", "stars", whole(fixed(0), fixed(3)), REQUIRED, OnLoad::CAP},

        {"units_can_by", "unit_id", unitKind(), REQUIRED, OnLoad::DROP},
        {"units_can_by", "name_id", unitName(), REQUIRED, OnLoad::DROP},

        {"tutorials", "tutorial_id", whole(fixed(1), countOf(&KnownIds::tutorials)), REQUIRED,
         OnLoad::DROP},
    };
    return table;
}

// How the entry's value breaks the rule; none when it keeps it. A value of the wrong type, or
// a required value the entry lacks, reads as an empty text would (a number as the value nearest
// 0 within its rule).
std::optional<Breach> breachOf(const Rule& rule, const Value* value, const Dictionary& entry,
                               const KnownIds* known) {
    if (value && value->isText())
        return rule.check({value->asString(), entry, known});
    if (!value && rule.presence == OPTIONAL)
        return std::nullopt;
    const std::string empty;
    const auto asEmpty = rule.check({empty, entry, known});
    return Breach{
        value ? "is not a text value (a dictionary or an array stands there)" : "is missing",
        asEmpty ? asEmpty->nearest : std::optional<std::string>(empty)};
}

std::string where(const std::string& at, const char* key) {
    return at.empty() ? key : at + "." + key;
}

// The first problem of one entry (or of the user dictionary, at ""), empty when none.
std::string entryProblem(const std::string& section, const Dictionary& entry, const std::string& at,
                         const KnownIds& known) {
    for (const Rule& rule : rules()) {
        if (rule.section != section || (rule.when && !rule.when(entry)))
            continue;
        if (const auto breach = breachOf(rule, entry.find(rule.key), entry, &known))
            return where(at, rule.key) + ": " + breach->reason;
    }
    return {};
}

// The entry as the loader takes it, or null when it is left out whole; each mend is described.
engine::RefPtr<Dictionary> mendedEntry(const std::string& section, const Dictionary& entry,
                                       const std::string& at, const KnownIds* known,
                                       std::vector<std::string>& mends) {
    auto kept = engine::makeRef<Dictionary>();
    kept->assign(entry.entries());
    for (const Rule& rule : rules()) {
        if (rule.section != section || (rule.when && !rule.when(*kept)))
            continue;
        const Value* value = kept->find(rule.key);
        const auto breach = breachOf(rule, value, *kept, known);
        // A user value the file lacks, left out, is what it already is.
        if (!breach || (!value && !isList(section) && rule.onLoad == OnLoad::DROP))
            continue;
        const std::string problem = where(at, rule.key) + ": " + breach->reason;
        if (rule.onLoad == OnLoad::CAP && breach->nearest) {
            mends.push_back(problem + "; read as " + *breach->nearest);
            kept->set(rule.key, *breach->nearest);
        } else if (isList(section)) {
            mends.push_back(problem + "; " + at + " left out");
            return nullptr;
        } else {
            mends.push_back(problem + "; left out");
            kept->remove(rule.key);
        }
    }
    return kept;
}

engine::RefPtr<Array> mendedList(const std::string& section, const Array& list,
                                 const KnownIds* known, std::vector<std::string>& mends) {
    auto kept = engine::makeRef<Array>();
    if (list.size() > kMaxEntries) {
        mends.push_back(section + ": has " + std::to_string(list.size()) + " entries; the first " +
                        std::to_string(kMaxEntries) + " read");
    }
    for (std::size_t i = 0; i < std::min(list.size(), kMaxEntries); ++i) {
        const std::string at = section + "[" + std::to_string(i) + "]";
        const Dictionary* entry = list.at(i).asDictionary();
        if (!entry) {
            mends.push_back(at + ": is not a dictionary; left out");
            continue;
        }
        if (auto mended = mendedEntry(section, *entry, at, known, mends))
            kept->add(mended);
    }
    return kept;
}

std::optional<KnownIds>& cachedIds() {
    static std::optional<KnownIds> ids;
    return ids;
}

std::function<KnownIds()>& idsSource() {
    static std::function<KnownIds()> source;
    return source;
}

}  // namespace

std::string firstProblem(const Dictionary& root, const KnownIds& known) {
    for (const std::string section : kSections) {
        const Value* value = root.find(section);
        if (!value)
            return section + ": is missing";
        if (!isList(section)) {
            const Dictionary* user = value->asDictionary();
            if (!user)
                return section + ": is not a dictionary";
            if (std::string problem = entryProblem(section, *user, section, known);
                !problem.empty())
                return problem;
            continue;
        }
        const Array* list = value->asArray();
        if (!list)
            return section + ": is not an array";
        if (list->size() > kMaxEntries) {
            return section + ": has " + std::to_string(list->size()) + " entries, more than " +
                   std::to_string(kMaxEntries);
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = section + "[" + std::to_string(i) + "]";
            const Dictionary* entry = list->at(i).asDictionary();
            if (!entry)
                return at + ": is not a dictionary";
            if (std::string problem = entryProblem(section, *entry, at, known); !problem.empty())
                return problem;
        }
    }
    return {};
}

engine::RefPtr<Dictionary> mended(const Dictionary& root, const KnownIds* known,
                                  std::vector<std::string>& mends) {
    auto result = engine::makeRef<Dictionary>();
    result->assign(root.entries());
    for (const std::string section : kSections) {
        const Value* value = root.find(section);
        if (isList(section)) {
            if (value && value->asArray()) {
                result->set(section, mendedList(section, *value->asArray(), known, mends));
            } else if (value) {
                mends.push_back(section + ": is not an array; left out");
                result->remove(section);
            }
            continue;
        }
        // A file without the user's dictionary keeps the profile's defaults for all its values.
        if (value && value->asDictionary()) {
            result->set(section,
                        mendedEntry(section, *value->asDictionary(), section, known, mends));
        } else if (value) {
            mends.push_back(section + ": is not a dictionary; left out");
            result->remove(section);
        }
    }
    return result;
}

void setKnownIdsSource(std::function<KnownIds()> source) {
    cachedIds().reset();
    idsSource() = std::move(source);
}

const KnownIds* knownIds() {
    if (!cachedIds() && idsSource())
        cachedIds() = idsSource()();
    return cachedIds() ? &*cachedIds() : nullptr;
}

}  // namespace SaveFileRules
