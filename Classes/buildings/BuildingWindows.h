// Small helpers the building controllers share for their windows.
#pragma once

namespace BuildingWindows {

// Logs the analytics event named after the building ("Mine", "Barrack", "Lab", "Rally") with one
// parameter: the empty key and `window` ("Upgrade", "Info", "Use").
void logEvent(const char* building, const char* window);

// Removes a window the controller keeps a borrowed pointer to and forgets it; false when none
// was open.
template <class Window>
bool removeWindow(Window*& window) {
    if (window == nullptr)
        return false;
    Window* open = window;
    window = nullptr;
    open->remove();
    return true;
}

}  // namespace BuildingWindows
