/*
 * Replaces the log file's whole content; null text empties it.
 */
#include "services/LogFile.h"

#include "engine/core/Files.h"

namespace LogFile {

bool log(const char* text) {
    return engine::Files::writeAtomically("log.txt", text ? text : "");
}

}  // namespace LogFile
