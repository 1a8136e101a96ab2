// Reading the catalogue's property-list files.
#pragma once

#include <vector>

#include "engine/core/Value.h"

// The record dictionaries of a catalogue file (resolved through the resource folders): the
// dictionaries of the array under `rootKey`, in file order. A file that cannot be read, or that
// lacks the key, gives none; elements that are not dictionaries are left out.
std::vector<engine::RefPtr<engine::Dictionary>> readCatalogueEntries(const char* file,
                                                                     const char* rootKey);

// The same for a dictionary already read; a null dictionary gives none.
std::vector<engine::RefPtr<engine::Dictionary>> catalogueEntries(const engine::Dictionary* root,
                                                                 const char* rootKey);
