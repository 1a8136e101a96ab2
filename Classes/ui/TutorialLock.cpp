/*
 * Holds one check for the whole program, empty until set; isOn() asks it afresh each time.
 */
#include "ui/TutorialLock.h"

namespace TutorialLock {

namespace {

std::function<bool()>& installed() {
    static std::function<bool()> check;
    return check;
}

}  // namespace

void setCheck(std::function<bool()> check) {
    installed() = std::move(check);
}

bool isOn() {
    return installed() && installed()();
}

}  // namespace TutorialLock
