// Where the save file lives and how it is read and replaced, so that progress is never lost.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace ProfileStorage {

// The save file: "profile.plist" in the writable folder.
std::string savePath();

// The first of `stem`, `stem`.1, `stem`.2... that no file holds yet: where a file is kept aside.
std::string freeName(const std::string& stem);

// Removes the temporaries of saves cut short by a kill (see engine::Files); called at start-up.
void removeStaleTemporaries();

// The dictionary to load the profile from: the profile whose last save failed when a save has
// not succeeded since (the progress is kept in memory, not lost to the older file), else the
// save file when there is one, else the shipped copy; null when none exists. A save file that
// cannot be read as a property list is moved aside to a free name beside it
// ("profile.plist.unreadable", then ".1", ".2"...), never overwritten or deleted; a log line says
// where, and the shipped copy is read instead.
engine::RefPtr<engine::Dictionary> read();

// Replaces the save file atomically. On failure logs a line, leaves the old file as it was and
// keeps `root` for the next read.
bool write(const engine::RefPtr<engine::Dictionary>& root);

}  // namespace ProfileStorage
