// Fills in the hooks by which the lower layers reach what they may not know: the catalogue's
// strings, language and current player, whether a tutorial holds the screen, the tutorials' new
// reading after a change of language, and the routing between the screens.
#pragma once

namespace GameHooks {

// Call once at launch, before the first screen (tests that show screens call it too).
void install();
// Takes every hook back (the end of the application, tests).
void uninstall();

}  // namespace GameHooks
