// A save file of any bytes: the profile loads it (or moves it aside), saves, and loads again.
#include <filesystem>

#include "FuzzSupport.h"
#include "catalogue/GameManager.h"
#include "engine/core/Ref.h"
#include "profile/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    fuzz::writeScratch(Profile::FILE_NAME, fuzz::bytes(data, size));
    {
        Profile profile;  // saves as it goes
        profile.toDictionary();
    }
    Profile again;
    static_cast<void>(again.getUnits().size());
    // An unreadable input was moved aside: gone before the next, so that names do not pile up.
    std::filesystem::remove(fuzz::scratch() + Profile::FILE_NAME + ".unreadable");
    engine::ReleasePool::current().drain();
    return 0;
}
