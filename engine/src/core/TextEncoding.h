// UTF-8 well-formedness, shared by the writers of formats that must be valid UTF-8 (XML, JSON)
// and by the decoder of label text.
#pragma once

#include <cstddef>

namespace engine {

// The length (2 to 4) of the well-formed UTF-8 sequence of a non-ASCII character at the start of
// `bytes`, or 0 when the bytes there are not one (a stray byte, an overlong form, a surrogate, a
// sequence cut short by `size`). `size` must be at least 1.
std::size_t utf8SequenceLength(const unsigned char* bytes, std::size_t size);

// U+FFFD in UTF-8: what a writer puts in place of a character the format cannot carry.
inline constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace engine
