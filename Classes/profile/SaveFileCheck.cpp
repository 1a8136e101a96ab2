#include "profile/SaveFileCheck.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "catalogue/MapBuildConfig.h"
#include "engine/core/Plist.h"
#include "profile/Training.h"

// Sections: how values are read and named, then the save file's layout.

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;

constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kInt64Max = std::numeric_limits<long long>::max();
// The longest text kept in a save file (a name).
constexpr std::size_t kMaxText = 64;
// The longest stretch of a bad value quoted in a message.
constexpr std::size_t kQuoted = 40;

// The user keys of each building kind's level id.
struct BuildKey {
    int type;
    const char* key;
};
constexpr BuildKey kBuildKeys[] = {{MapBuildConfig::BARRACKS, "barrack_id"},
                                   {MapBuildConfig::SHOP, "shop_id"},
                                   {MapBuildConfig::LAB, "lab_id"},
                                   {MapBuildConfig::MINE, "mine_id"},
                                   {MapBuildConfig::RALLY, "rally_id"}};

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

// Walks one file, keeping the first problem met; every reader returns nothing once there is one.
class Walk {
public:
    explicit Walk(const KnownIds& known) : known_(known) {}

    const std::string& problem() const { return problem_; }

    void root(const Dictionary& root) {
        user(dictionary(root, "user", ""));
        section(root, "units", [this](const Dictionary& entry, const std::string& at) {
            unitKind(entry, "id", at);
            number(entry, "count", at, 0, kIntMax);
            number(entry, "post_id", at, 0, kIntMax);
        });
        section(root, "trainings",
                [this](const Dictionary& entry, const std::string& at) { training(entry, at); });
        section(root, "grid", [this](const Dictionary& entry, const std::string& at) {
            unitKind(entry, "unit_id", at);
            number(entry, "x", at, 0, known_.gridSide - 1);
            number(entry, "y", at, 0, known_.gridSide - 1);
            number(entry, "post_unit_id", at, 0, kIntMax);
        });
        section(root, "powers",
                [this](const Dictionary& entry, const std::string& at) { power(entry, at); });
        section(root, "opened_levels_group",
                [this](const Dictionary& entry, const std::string& at) {
                    known(entry, "id", at, known_.stageGroups, "a stage group of the campaign");
                });
        section(root, "levels", [this](const Dictionary& entry, const std::string& at) {
            known(entry, "id", at, known_.stages, "a stage of the campaign");
            number(entry, "stars", at, 0, 3);
        });
        section(root, "units_can_by", [this](const Dictionary& entry, const std::string& at) {
            unitKind(entry, "unit_id", at);
            unitName(entry, "name_id", at);
        });
        section(root, "tutorials", [this](const Dictionary& entry, const std::string& at) {
            number(entry, "tutorial_id", at, 1, known_.tutorials);
        });
    }

private:
    void fail(const std::string& at, const std::string& why) {
        if (problem_.empty())
            problem_ = at + ": " + why;
    }

    const Value* value(const Dictionary& entry, const char* key, const std::string& at) {
        if (!problem_.empty())
            return nullptr;
        const Value* found = entry.find(key);
        if (!found)
            fail(at.empty() ? key : at + "." + key, "is missing");
        return found;
    }

    const Dictionary* dictionary(const Dictionary& entry, const char* key, const std::string& at) {
        const Value* found = value(entry, key, at);
        if (found && !found->asDictionary())
            fail(key, "is not a dictionary");
        return found ? found->asDictionary() : nullptr;
    }

    // A scalar: text, no longer than a save file's texts.
    std::optional<std::string> text(const Dictionary& entry, const char* key, const std::string& at,
                                    std::size_t longest) {
        const Value* found = value(entry, key, at);
        if (!found)
            return std::nullopt;
        const std::string name = at + "." + key;
        if (!found->isText()) {
            fail(name, "is not a text value (a dictionary or an array stands there)");
            return std::nullopt;
        }
        if (found->asString().size() > longest) {
            fail(name, quoted(found->asString()) + " is longer than " + std::to_string(longest) +
                           " characters");
            return std::nullopt;
        }
        return found->asString();
    }

    std::optional<long long> number(const Dictionary& entry, const char* key, const std::string& at,
                                    long long lowest, long long highest) {
        const auto written = text(entry, key, at, kQuoted);
        if (!written)
            return std::nullopt;
        const std::string name = at + "." + key;
        const auto parsed = wholeNumber(*written);
        if (!parsed) {
            fail(name, quoted(*written) + " is not a whole number");
            return std::nullopt;
        }
        if (*parsed < lowest || *parsed > highest) {
            fail(name, *written + " is out of range (" + std::to_string(lowest) + " to " +
                           std::to_string(highest) + ")");
            return std::nullopt;
        }
        return parsed;
    }

    void known(const Dictionary& entry, const char* key, const std::string& at,
               const std::set<int>& ids, const char* what) {
        const auto id = number(entry, key, at, kIntMin, kIntMax);
        if (id && ids.count(static_cast<int>(*id)) == 0)
            fail(at + "." + key, std::to_string(*id) + " is not " + what);
    }

    void unitKind(const Dictionary& entry, const char* key, const std::string& at) {
        const auto id = number(entry, key, at, kIntMin, kIntMax);
        if (id && known_.unitNames.count(static_cast<int>(*id)) == 0)
            fail(at + "." + key, std::to_string(*id) + " is not a unit kind of the game");
    }

    void unitName(const Dictionary& entry, const char* key, const std::string& at) {
        const auto name = text(entry, key, at, kMaxText);
        if (!name)
            return;
        for (const auto& [id, kindName] : known_.unitNames) {
            if (kindName == *name)
                return;
        }
        fail(at + "." + key, quoted(*name) + " is not the name of a unit kind of the game");
    }

    void buildingLevel(const Dictionary& entry, const char* key, const std::string& at, int type) {
        const auto id = number(entry, key, at, kIntMin, kIntMax);
        const auto levels = known_.buildingLevels.find(type);
        if (id && (levels == known_.buildingLevels.end() ||
                   levels->second.count(static_cast<int>(*id)) == 0)) {
            fail(at + "." + key,
                 std::to_string(*id) + " is not a level of building kind " + std::to_string(type));
        }
    }

    void user(const Dictionary* user) {
        if (!user)
            return;
        const std::string at = "user";
        text(*user, "name", at, kMaxText);
        number(*user, "level", at, 1, known_.highestLevel);
        number(*user, "coins", at, kIntMin, kIntMax);
        number(*user, "diamonds", at, kIntMin, kIntMax);
        number(*user, "exp", at, 0, kIntMax);
        number(*user, "battle_energy", at, 0, kIntMax);
        number(*user, "level_notified", at, 1, 2);
        // Saves from before the speed choice have none (and play at normal speed).
        if (user->contains("battle_speed"))
            number(*user, "battle_speed", at, 1, 2);
        // Nor the player's settings: music and sound on, the system's language.
        for (const char* onOff : {"music", "sound"}) {
            if (user->contains(onOff))
                number(*user, onOff, at, 0, 1);
        }
        if (user->contains("lang")) {
            const auto language = text(*user, "lang", at, kQuoted);
            if (language && *language != "en" && *language != "ru")
                fail(at + ".lang", quoted(*language) + " is not a language of the game (en or ru)");
        }
        const auto start = text(*user, "startTime", at, kQuoted);
        if (start && !start->empty())
            number(*user, "startTime", at, 0, kInt64Max);
        for (const BuildKey& build : kBuildKeys)
            buildingLevel(*user, build.key, at, build.type);
    }

    void training(const Dictionary& entry, const std::string& at) {
        const auto type = number(entry, "type", at, kIntMin, kIntMax);
        number(entry, "id", at, kIntMin, kIntMax);
        number(entry, "coins", at, 0, kIntMax);
        number(entry, "start_time", at, 0, kInt64Max);
        number(entry, "build_id", at, kIntMin, kIntMax);
        const auto delay = text(entry, "delay", at, kQuoted);
        if (delay) {
            const auto seconds = decimalNumber(*delay);
            if (!seconds || *seconds < 0 || *seconds > std::numeric_limits<float>::max())
                fail(at + ".delay", quoted(*delay) + " is not a length of time in seconds");
        }
        if (const Value* close = entry.find("close"); close && problem_.empty()) {
            const auto flag = text(entry, "close", at, kQuoted);
            if (flag && *flag != "true" && *flag != "false")
                fail(at + ".close", quoted(*flag) + " is neither true nor false");
        }
        if (!type)
            return;
        if (*type == Training::UNIT) {
            unitKind(entry, "unit_id", at);
            number(entry, "build_type", at, kIntMin, kIntMax);
            return;
        }
        number(entry, "unit_id", at, kIntMin, kIntMax);
        const auto kind = number(entry, "build_type", at, kIntMin, kIntMax);
        if (kind && known_.buildingLevels.count(static_cast<int>(*kind)) == 0)
            fail(at + ".build_type", std::to_string(*kind) + " is not a building kind with levels");
    }

    void power(const Dictionary& entry, const std::string& at) {
        const auto id = number(entry, "id", at, kIntMin, kIntMax);
        number(entry, "count", at, 1, kIntMax);
        const auto type = number(entry, "type", at, kIntMin, kIntMax);
        if (!id || !type)
            return;
        const auto found = known_.powerTypes.find(static_cast<int>(*id));
        if (found == known_.powerTypes.end())
            fail(at + ".id", std::to_string(*id) + " is not a power of the game");
        else if (found->second != *type)
            fail(at + ".type", std::to_string(*type) + " is not the type of power " +
                                   std::to_string(*id) + " (" + std::to_string(found->second) +
                                   ")");
    }

    // Calls `check` with each entry of the array under `key`, which must hold only dictionaries.
    template <class Check>
    void section(const Dictionary& root, const char* key, Check check) {
        const Value* found = value(root, key, "");
        if (!found)
            return;
        const Array* array = found->asArray();
        if (!array) {
            fail(key, "is not an array");
            return;
        }
        if (array->size() > SaveFileCheck::kMaxEntries) {
            fail(key, "has " + std::to_string(array->size()) + " entries, more than " +
                          std::to_string(SaveFileCheck::kMaxEntries));
            return;
        }
        for (std::size_t i = 0; i < array->size() && problem_.empty(); ++i) {
            const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            if (const Dictionary* entry = array->at(i).asDictionary())
                check(*entry, at);
            else
                fail(at, "is not a dictionary");
        }
    }

    const KnownIds& known_;
    std::string problem_;
};

// The file's text, or the reason it cannot be a save file.
std::optional<std::string> readBounded(const std::string& path, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "there is no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a regular file (a folder, a device or a pipe)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    // Read at most one byte past the limit, whatever size the folder reports.
    std::string text(SaveFileCheck::kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > SaveFileCheck::kMaxFileSize) {
        problem = "it is larger than " + std::to_string(SaveFileCheck::kMaxFileSize) + " bytes";
        return std::nullopt;
    }
    if (text.empty()) {
        problem = "it is empty";
        return std::nullopt;
    }
    return text;
}

}  // namespace

SaveFileCheck::Result SaveFileCheck::checkFile(const std::string& path) const {
    Result result;
    const auto text = readBounded(path, result.problem);
    if (!text)
        return result;
    auto root = engine::plist::parse(*text, path);
    if (!root) {
        result.problem = "it is not a property list with a dictionary at its root";
        return result;
    }
    result.problem = check(*root);
    if (result.problem.empty())
        result.root = std::move(root);
    return result;
}

std::string SaveFileCheck::check(const engine::Dictionary& root) const {
    Walk walk(known_);
    walk.root(root);
    return walk.problem();
}
