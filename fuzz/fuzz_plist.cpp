// The plist reader on any bytes, and the writer on what it read: whatever was read is written
// (or refused with a reason), and the text written reads back to the same text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    const engine::RefPtr<engine::Dictionary> read = engine::plist::parse(fuzz::bytes(data, size));
    if (!read)
        return 0;
    const std::string written = engine::plist::write(*read);
    if (written.empty())
        return 0;
    const engine::RefPtr<engine::Dictionary> again = engine::plist::parse(written);
    if (!again || engine::plist::write(*again) != written)
        std::abort();
    return 0;
}
