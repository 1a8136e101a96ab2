// A debugging aid: one text kept in a file.
#pragma once

namespace LogFile {

// Writes `text` to "log.txt" in the working folder, replacing what it held; false when the file
// could not be written.
bool log(const char* text);

}  // namespace LogFile
