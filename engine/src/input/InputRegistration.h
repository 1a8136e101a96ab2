// Keeps an input handler filed with the director's input dispatcher exactly while it wants input.
#pragma once

#include "engine/input/InputDispatcher.h"

namespace engine {

enum class InputKind { Touches, Keys };

// Adds `handler` to the dispatcher's handlers of `kind`, or removes it, so that it is filed
// exactly when `wanted`. `registered` says whether it is filed now and is kept up to date.
// True when the handler was added or removed.
bool updateInputRegistration(InputHandler& handler, InputKind kind, bool& registered, bool wanted);

}  // namespace engine
