/*
 * Takes the length from the lead byte, then checks the bytes after it. ASCII, stray continuation
 * bytes and the leads C0 and C1 give 0.
 */
#include "core/TextEncoding.h"

namespace engine {

std::size_t utf8SequenceLength(const unsigned char* bytes, std::size_t size) {
    const unsigned char lead = bytes[0];
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 0 || length > size)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = bytes[1];
    // The second byte alone decides: ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would
    // be U+110000.
    const bool refused = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                         (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
    return refused ? 0 : length;
}

}  // namespace engine
