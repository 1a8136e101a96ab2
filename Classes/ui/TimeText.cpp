/*
 * Fills the current language's string templates with whole numbers, so the unit marks come from
 * the resources and not from the code.
 */
#include "ui/TimeText.h"

#include "catalogue/Resources.h"
#include "services/ResourceManager.h"

namespace TimeText {

std::string minutes(int seconds) {
    return ResourceManager::getInstance()->getString(Resources::STRING_TIME_MINUTES,
                                                     {std::to_string(seconds / 60)});
}

std::string seconds(int seconds) {
    return ResourceManager::getInstance()->getString(Resources::STRING_TIME_SECONDS,
                                                     {std::to_string(seconds)});
}

std::string remaining(int seconds) {
    // The call is qualified because the parameter hides the function of that name. 245 gives 245 /
    // 60 = 4 and 245 % 60 = 5.
    if (seconds < 60)
        return TimeText::seconds(seconds);
    return ResourceManager::getInstance()->getString(
        Resources::STRING_TIME_MINUTES_SECONDS,
        {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}

}  // namespace TimeText
