/*
 * Creates an autoreleased DelayTime that lasts for the given duration.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return makeAutoreleased<DelayTime>(duration);
}

}  // namespace engine
