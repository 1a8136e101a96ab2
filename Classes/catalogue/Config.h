// Base of the records that keep the property-list dictionary they describe.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

// A record over one dictionary, retained for the record's life and read on demand. The
// dictionary may be null: every value then reads as 0, 0.0, false or empty text.
class Config {
public:
    // Keeps the given dictionary (null allowed).
    explicit Config(engine::Dictionary* dictionary);
    // Takes the dictionary of a file from the dictionary cache, so the file is read once however
    // many records name it.
    explicit Config(const char* path);
    virtual ~Config() = default;

    engine::Dictionary* getDictionary() const { return dictionary_.get(); }

protected:
    const std::string& stringValue(std::string_view key) const;
    int intValue(std::string_view key) const;
    float floatValue(std::string_view key) const;
    bool boolValue(std::string_view key) const;
    engine::Dictionary* dictionaryValue(std::string_view key) const;
    engine::Array* arrayValue(std::string_view key) const;

private:
    const engine::Value& value(std::string_view key) const;

    engine::RefPtr<engine::Dictionary> dictionary_;
};
