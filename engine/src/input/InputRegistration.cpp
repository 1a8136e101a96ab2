/*
 * Adds or removes a handler at the director's dispatcher only when the wanted state differs from
 * the recorded one, so repeated calls with the same wish change nothing.
 */
#include "input/InputRegistration.h"

#include "engine/scene/Director.h"

namespace engine {

bool updateInputRegistration(InputHandler& handler, InputKind kind, bool& registered, bool wanted) {
    if (wanted == registered)
        return false;
    InputDispatcher& input = Director::instance().getInputDispatcher();
    // The flag belongs to one handler and one kind.
    registered = wanted;
    if (kind == InputKind::Touches) {
        if (wanted) {
            input.addTouchHandler(&handler);
        } else {
            input.removeTouchHandler(&handler);
        }
    } else if (wanted) {
        input.addKeyHandler(&handler);
    } else {
        input.removeKeyHandler(&handler);
    }
    return true;
}

}  // namespace engine
