// Where the save file lives and how it is read and replaced, so that progress is never lost.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace ProfileStorage {

// The save file: "profile.plist" in the writable folder.
std::string savePath();

// The dictionary to load the profile from: the save file when there is one, else the shipped
// copy; null when neither exists. A save file that cannot be read as a property list is moved
// aside to a free name beside it ("profile.plist.unreadable", then ".1", ".2"...), never
// overwritten or deleted; a log line says where, and the shipped copy is read instead.
engine::RefPtr<engine::Dictionary> read();

// Replaces the save file atomically. On failure logs a line and leaves the old file as it was.
bool write(const engine::Dictionary& root);

}  // namespace ProfileStorage
