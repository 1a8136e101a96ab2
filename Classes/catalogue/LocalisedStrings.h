// How the catalogue reaches the localised strings that the shell's resource manager serves, and
// the language they are in.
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

// Gives whether the texts are in Russian: the fonts and the tutorials follow the language.
using LanguageSource = std::function<bool()>;

// Installs it (the shell sets it at start-up; tests set their own). An empty function removes it.
void setLanguageSource(LanguageSource source);

// True while the installed source says the texts are Russian; false (English) without one.
bool isRussian();

}  // namespace LocalisedStrings
