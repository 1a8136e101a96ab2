// Small helpers the building controllers share for their windows.
#pragma once

#include <string>

namespace BuildingWindows {

// Logs the analytics event `name` with one parameter: the empty key and `value`. The windows log
// the building's name ("Mine", "Barrack", "Lab", "Rally", "Shop") with the window ("Upgrade",
// "Info", "Use"); a purchase logs "Shop" with the offer, an order "Train" with the unit.
void logEvent(const std::string& name, const std::string& value);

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
