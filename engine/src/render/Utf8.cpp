#include "render/Utf8.h"

#include "core/TextEncoding.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The code point of a well-formed sequence of `length` bytes (0x7F >> length keeps the lead
// byte's payload bits).
char32_t decodeSequence(const unsigned char* bytes, std::size_t length) {
    char32_t code = bytes[0] & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (bytes[k] & 0x3F);
    return code;
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        if (bytes[i] < 0x80) {
            out.push_back(bytes[i]);
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(bytes + i, text.size() - i);
        if (length > 0) {
            out.push_back(decodeSequence(bytes + i, length));
            i += length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

}  // namespace engine
