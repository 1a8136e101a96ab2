// UTF-8 text to Unicode code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of the text; a byte that does not start a well-formed sequence reads as
// U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
