// Whether a tutorial holds the screen: while one runs, the toolkit's back key, window close
// buttons and settings button do nothing.
#pragma once

#include <functional>

namespace TutorialLock {

// Installs the check that tells whether a tutorial runs (the application sets it at launch;
// tests set their own). An empty function removes it.
void setCheck(std::function<bool()> check);

// True while the installed check says a tutorial runs; false without a check.
bool isOn();

}  // namespace TutorialLock
