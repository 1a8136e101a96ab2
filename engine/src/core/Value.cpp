/*
 * Holds the loosely typed data of the engine: a value is a text, a dictionary or an array, and
 * numbers are stored as text and parsed again at each read. Reads do not fail: a wrong type, a
 * missing key or an index past the end gives an empty or zero result, and numbers out of range are
 * logged. Dictionaries keep their entries in insertion order and add a hash index over the
 * positions once they are large enough.
 */
#include "engine/core/Value.h"

#include <strings.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kEmptyText;
// Lookups return references, so a miss needs an object that outlives the call.
const Value kEmptyValue;
}  // namespace

std::string formatFloat(double number) {
    char buffer[32];
    // Six significant digits at most: 0.1234567 is stored as 0.123457.
    std::snprintf(buffer, sizeof buffer, "%g", number);
    return buffer;
}

Value::Value(int number) : data_(std::to_string(number)) {}
Value::Value(long long number) : data_(std::to_string(number)) {}
Value::Value(double number) : data_(formatFloat(number)) {}
Value::Value(Dictionary* dictionary) {
    // A null pointer leaves the value in its default state instead of storing an empty reference.
    if (dictionary)
        data_ = RefPtr<Dictionary>(dictionary);
}
Value::Value(Array* array) {
    if (array)
        data_ = RefPtr<Array>(array);
}

const std::string& Value::asString() const {
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : kEmptyText;
}

// Clamps to the nearest limit: "5000000000" reads as 2147483647.
int Value::asInt() const {
    const long long number = asInt64();
    constexpr long long kLowest = std::numeric_limits<int>::min();
    constexpr long long kHighest = std::numeric_limits<int>::max();
    if (number >= kLowest && number <= kHighest)
        return static_cast<int>(number);
    const int bounded =
        number < kLowest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    log("Number %s is out of range: read as %d", asString().c_str(), bounded);
    return bounded;
}

long long Value::asInt64() const {
    const std::string& text = asString();
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // taken for a new one. Parsing stops at the first character that does not fit: "12.9" gives 12
    // and "abc" gives 0, neither of them logged.
    errno = 0;
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE)
        log("Number %s is out of range: read as %lld", text.c_str(), number);
    return number;
}

float Value::asFloat() const {
    const double number = asDouble();
    // Unlike asInt, a number too large becomes 0, not the nearest limit.
    if (std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    log("Number %s is out of range: read as 0", asString().c_str());
    return 0;
}

double Value::asDouble() const {
    const std::string& text = asString();
    const double number = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(number))
        return number;
    log("Number %s is not finite: read as 0", text.c_str());
    return 0;
}

bool Value::asBool() const {
    const std::string& text = asString();
    // Any other text is true, "0.0" and "no" included; a container reads as empty text and so is
    // false.
    return !text.empty() && text != "0" && strcasecmp(text.c_str(), "false") != 0;
}

Dictionary* Value::asDictionary() const {
    const auto* dictionary = std::get_if<RefPtr<Dictionary>>(&data_);
    return dictionary ? dictionary->get() : nullptr;
}

Array* Value::asArray() const {
    const auto* array = std::get_if<RefPtr<Array>>(&data_);
    return array ? array->get() : nullptr;
}

bool Value::operator==(const Value& other) const {
    // Past this check both sides hold the same kind. Numbers compare as text, so "1" and "1.0"
    // differ.
    if (data_.index() != other.data_.index())
        return false;
    if (isDictionary())
        return *asDictionary() == *other.asDictionary();
    if (isArray())
        return *asArray() == *other.asArray();
    return asString() == other.asString();
}

Dictionary* Dictionary::create() {
    return makeAutoreleased<Dictionary>();
}

// Searches the first `count` entries and returns `count` for a miss. A filled index must cover
// exactly those entries, as it is then the only thing consulted.
std::size_t Dictionary::position(std::string_view key, std::size_t count) const {
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? count : it->second;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].first == key)
            return i;
    }
    return count;
}

void Dictionary::rebuildIndex() {
    index_.clear();
    if (entries_.size() < kIndexedSize)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].first, i);
}

// The pointer leads into the entry list, so adding or removing entries can invalidate it.
const Value* Dictionary::find(std::string_view key) const {
    const std::size_t at = position(key);
    return at < entries_.size() ? &entries_[at].second : nullptr;
}

const Value& Dictionary::get(std::string_view key) const {
    const Value* value = find(key);
    return value ? *value : kEmptyValue;
}

void Dictionary::set(std::string key, Value value) {
    const std::size_t at = position(key);
    if (at < entries_.size()) {
        entries_[at].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (!index_.empty()) {
        // On a miss, `at` was the old size, which is now the position of the new entry.
        index_.emplace(entries_.back().first, at);
    } else if (entries_.size() == kIndexedSize) {
        rebuildIndex();
    }
}

// Removes duplicate keys in place: the first occurrence keeps its position and the last value
// wins. For a=1, b=2, a=3 the third entry finds `at` 0, overwrites the 1, and a=3, b=2 remain.
void Dictionary::assign(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    index_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::size_t at = position(entries_[i].first, kept);
        if (at < kept) {
            entries_[at].second = std::move(entries_[i].second);
            continue;
        }
        // Moving an entry onto itself could empty it.
        if (kept != i)
            entries_[kept] = std::move(entries_[i]);
        // The index grows along with the kept entries, so the duplicate search stays fast in large
        // dictionaries.
        if (!index_.empty()) {
            index_.emplace(entries_[kept].first, kept);
        } else if (kept + 1 == kIndexedSize) {
            for (std::size_t j = 0; j <= kept; ++j)
                index_.emplace(entries_[j].first, j);
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

bool Dictionary::remove(std::string_view key) {
    const std::size_t at = position(key);
    if (at == entries_.size())
        return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries after the erased one have moved down by one, which makes their indexed positions
    // stale. Below kIndexedSize the index stays empty and lookups scan the list.
    rebuildIndex();
    return true;
}

void Dictionary::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_)
        names.push_back(entry.first);
    return names;
}

bool Dictionary::operator==(const Dictionary& other) const {
    // Order counts: the same pairs inserted in another order compare unequal.
    return entries_ == other.entries_;
}

Array* Array::create() {
    return makeAutoreleased<Array>();
}

const Value& Array::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : kEmptyValue;
}

void Array::insert(std::size_t index, Value value) {
    // An index past the end appends.
    if (index > items_.size())
        index = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

void Array::removeAt(std::size_t index) {
    if (index < items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Array::operator==(const Array& other) const {
    return items_ == other.items_;
}

}  // namespace engine
