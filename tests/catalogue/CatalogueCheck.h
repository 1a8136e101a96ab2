// The designers' check of the shipped catalogue: what the loaders accept silently but the game
// cannot use.
#pragma once

#include <string>
#include <vector>

namespace catalogue_testing {

// Checks the catalogue files in a resource folder: every key each reader needs is there with a
// value of its type, every condition parses to known kinds, every id that a record or condition
// names exists, building and experience levels run 1, 2, 3..., costs rise level by level, every
// unit kind has its sounds and a name that can stem its picture files, and every improved unit
// or power is stronger than what it replaces. Returns one message per problem, each naming the
// file, the entry and the key; none when the catalogue is sound.
std::vector<std::string> checkCatalogue(const std::string& resourceFolder);

}  // namespace catalogue_testing
