/*
 * Holds one replaceable callback and asks it on each current() call, so no progress pointer is
 * stored.
 */
#include "catalogue/PlayerProgress.h"

namespace PlayerProgress {

namespace {

Source& installed() {
    static Source source;
    return source;
}

}  // namespace

void setSource(Source source) {
    installed() = std::move(source);
}

const IPlayerProgress* current() {
    return installed() ? installed()() : nullptr;
}

}  // namespace PlayerProgress
