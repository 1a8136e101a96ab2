// Connects the interface toolkit to the parts of the game that show its windows and toasts
// without knowing them: the profile's toasts and the title screen's back-key question.
#pragma once

namespace InterfaceHooks {

// Profile toasts appear on the running scene's layer; the title screen's back key asks through
// the confirmation window whether to leave. Call once at launch.
void install();
// Takes both back (the end of the application, tests).
void uninstall();

}  // namespace InterfaceHooks
