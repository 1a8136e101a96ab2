/*
 * Reads typed values from a dictionary, with every getter going through value(), the one place
 * that handles a null dictionary.
 */
#include "catalogue/Config.h"

#include "catalogue/DictionaryCache.h"

namespace {
// Lives as long as the program because value() returns a reference to it.
const engine::Value kNoValue;
}

Config::Config(engine::Dictionary* dictionary) : dictionary_(dictionary) {}

Config::Config(const char* path)
    : dictionary_(DictionaryCache::getInstance()->getDictionary(path)) {}

const engine::Value& Config::value(std::string_view key) const {
    return dictionary_ ? dictionary_->get(key) : kNoValue;
}

const std::string& Config::stringValue(std::string_view key) const {
    return value(key).asString();
}

int Config::intValue(std::string_view key) const {
    return value(key).asInt();
}

float Config::floatValue(std::string_view key) const {
    return value(key).asFloat();
}

bool Config::boolValue(std::string_view key) const {
    return value(key).asBool();
}

engine::Dictionary* Config::dictionaryValue(std::string_view key) const {
    return value(key).asDictionary();
}

engine::Array* Config::arrayValue(std::string_view key) const {
    return value(key).asArray();
}
