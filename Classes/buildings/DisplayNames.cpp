/*
 * Treats an empty lookup result as a missing string, so a new catalogue name shows up untranslated
 * instead of blank.
 */
#include "buildings/DisplayNames.h"

#include "services/ResourceManager.h"

namespace DisplayNames {

std::string of(const std::string& catalogueName) {
    const std::string shown =
        ResourceManager::getInstance()->getString((catalogueName + "_name").c_str());
    return shown.empty() ? catalogueName : shown;
}

}  // namespace DisplayNames
