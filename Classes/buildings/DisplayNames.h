// The names the laboratory and the shop show for catalogue names.
#pragma once

#include <string>

namespace DisplayNames {

// The localised string "<name>_name" ("marine" shows as "Marine"); the catalogue name itself
// when the strings have no such key.
std::string of(const std::string& catalogueName);

}  // namespace DisplayNames
