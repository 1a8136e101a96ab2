// What every fuzz target shares: a scratch folder in memory where inputs become files, the built
// game data behind it, and a silent log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The bytes of one input.
inline std::string_view bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Sets up the engine's files once: the scratch folder is the writable folder and the first
// resource folder, ahead of the built game data. Logging goes nowhere.
void setUp();

// The scratch folder, ending in '/'.
const std::string& scratch();

// Writes `text` as the file `name` in the scratch folder (replacing it).
void writeScratch(const std::string& name, std::string_view text);

}  // namespace fuzz
