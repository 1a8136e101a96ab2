// How the catalogue reaches the localised strings that the shell's resource manager serves.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LocalisedStrings {

// Gives the localised text of a string key (empty text for an unknown key).
using Source = std::function<std::string(const char* key)>;

// Installs the source (the shell sets it at start-up; tests set their own). An empty function
// removes it.
void setSource(Source source);

// The localised text of the key; empty text while no source is installed.
std::string get(const char* key);

// `text` with "{1}", "{2}"... replaced by the values in order; a mark with no value stays.
std::string fill(std::string text, const std::vector<std::string>& values);
// The localised text of the key with its marks filled: a number goes where the language puts it.
std::string format(const char* key, const std::vector<std::string>& values);

}  // namespace LocalisedStrings
