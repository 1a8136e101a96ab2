// Property-list values: text, ordered dictionaries and arrays.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Dictionary;
class Array;

// One property-list value. Numbers and booleans are kept as text, the way the game's files store
// them; the readers convert on demand, and an empty value reads as 0, 0.0 or false.
class Value {
public:
    Value() = default;
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(int number);
    Value(long long number);
    // Written in the default stream notation: at most 6 significant digits ("0.1", "25.5",
    // "1e+06").
    Value(double number);
    Value(float number) : Value(static_cast<double>(number)) {}
    Value(bool flag) : data_(std::string(flag ? "true" : "false")) {}
    Value(Dictionary* dictionary);
    Value(Array* array);
    Value(RefPtr<Dictionary> dictionary) : Value(dictionary.get()) {}
    Value(RefPtr<Array> array) : Value(array.get()) {}

    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isDictionary() const { return std::holds_alternative<RefPtr<Dictionary>>(data_); }
    bool isArray() const { return std::holds_alternative<RefPtr<Array>>(data_); }
    bool isEmpty() const { return std::holds_alternative<std::monostate>(data_); }

    // The text of a text value; empty for anything else.
    const std::string& asString() const;
    // Leading decimal integer of the text, like atoi ("25.9" reads as 25). A number beyond the
    // type's range reads as its nearest bound, with a log line.
    int asInt() const;
    long long asInt64() const;
    // Leading decimal number of the text, like atof. What is not a finite number of the type
    // ("nan", "inf", "1e39" as a float) reads as 0, with a log line.
    float asFloat() const;
    double asDouble() const;
    // False for empty text, "0" and "false" (any case); true for any other text.
    bool asBool() const;
    // The dictionary or array held, or null (not retained for the caller).
    Dictionary* asDictionary() const;
    Array* asArray() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::string, RefPtr<Dictionary>, RefPtr<Array>> data_;
};

// A dictionary that keeps its keys in insertion order (the order a plist file gives them).
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Value>;

    // A new, empty, autoreleased dictionary.
    static Dictionary* create();

    // The value under the key, or null when it is absent.
    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The value under the key, or an empty value when it is absent.
    const Value& get(std::string_view key) const;

    const std::string& stringValue(std::string_view key) const { return get(key).asString(); }
    int intValue(std::string_view key) const { return get(key).asInt(); }
    long long int64Value(std::string_view key) const { return get(key).asInt64(); }
    float floatValue(std::string_view key) const { return get(key).asFloat(); }
    double doubleValue(std::string_view key) const { return get(key).asDouble(); }
    bool boolValue(std::string_view key) const { return get(key).asBool(); }
    Dictionary* dictionaryValue(std::string_view key) const { return get(key).asDictionary(); }
    Array* arrayValue(std::string_view key) const { return get(key).asArray(); }

    // Sets the value; an existing key keeps its place in the order.
    void set(std::string key, Value value);
    // Replaces every entry with these, in their order; a repeated key keeps its first place and
    // takes its last value, as if each had been set in turn.
    void assign(std::vector<Entry> entries);
    bool remove(std::string_view key);
    void clear();
    // Makes room for `count` entries in all (a reader that knows the size ahead).
    void reserve(std::size_t count) { entries_.reserve(count); }

    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool operator==(const Dictionary& other) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Small dictionaries are searched in order; large ones also keep an index by key.
    static constexpr std::size_t kIndexedSize = 12;
    // The place of the key among the first `count` entries (all the indexed ones when there is
    // an index), or `count` when it is not there.
    std::size_t position(std::string_view key, std::size_t count) const;
    std::size_t position(std::string_view key) const { return position(key, entries_.size()); }
    void rebuildIndex();

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index_;
};

// An ordered list of values.
class Array : public Ref {
public:
    // A new, empty, autoreleased array.
    static Array* create();

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The value at the index, or an empty value past the end.
    const Value& at(std::size_t index) const;
    void add(Value value) { items_.push_back(std::move(value)); }
    void insert(std::size_t index, Value value);
    void removeAt(std::size_t index);
    void clear() { items_.clear(); }
    void reserve(std::size_t count) { items_.reserve(count); }

    const std::vector<Value>& items() const { return items_; }
    std::vector<Value>::const_iterator begin() const { return items_.begin(); }
    std::vector<Value>::const_iterator end() const { return items_.end(); }

    bool operator==(const Array& other) const;

private:
    std::vector<Value> items_;
};

// Formats a number the way property lists store floats: default stream notation, 6 digits.
std::string formatFloat(double number);

}  // namespace engine
