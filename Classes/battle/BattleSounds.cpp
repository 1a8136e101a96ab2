/*
 * Forwards the units' sound requests to the shared SoundManager and keeps no state.
 */
#include "battle/BattleSounds.h"

#include "services/SoundManager.h"

unsigned BattleSounds::playLoop(const std::string& key) {
    return SoundManager::getInstance()->playSoundLoop(key);
}

void BattleSounds::stop(unsigned handle) {
    // Handle 0 means no loop is playing.
    if (handle != 0) {
        SoundManager::getInstance()->stopPlay(handle);
    }
}

void BattleSounds::playOnce(const std::string& key) {
    SoundManager::getInstance()->playSound(key);
}
