// Fills in the hooks by which the lower layers reach what they may not know: the routing between
// the screens, whether a tutorial holds the screen, and the tutorials' new reading after a change
// of language.
#pragma once

namespace GameHooks {

// Call once at launch, before the first screen (tests that show screens call it too).
void install();
// Takes every hook back (the end of the application, tests).
void uninstall();

}  // namespace GameHooks
