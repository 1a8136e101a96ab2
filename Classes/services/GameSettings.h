// The player's settings: music, sound effects and the language.
#pragma once

#include <functional>

#include "services/ResourceManager.h"

// Kept in the save file with the rest of the profile and put into effect on the sound, the music
// and the texts of the running game. Each change saves at once. Game thread only.
namespace GameSettings {

// Puts the saved settings into effect; the --lang option, when given, wins over the saved language
// for this run. Called at launch, before the first sound.
void applySaved();

bool isMusicOn();
void setMusicOn(bool on);
bool isSoundOn();
void setSoundOn(bool on);
// The language the texts are shown in now.
ResourceManager::LENGUAGE getLanguage();
// Saves the choice and switches the texts and the fonts to it, then tells the language listener.
// What is on screen keeps its texts: each screen shows the new language once it is built again.
void setLanguage(ResourceManager::LENGUAGE language);
// Told after every change of language: the application has the tutorials read again, from the
// new language's file. An empty function removes it.
void setLanguageListener(std::function<void()> listener);

}  // namespace GameSettings
