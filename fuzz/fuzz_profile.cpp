// A save file of any bytes: the profile loads it (or moves it aside), saves, and loads again.
// The loader holds the file to the same rules as the import: whatever it made of a file with the
// user's dictionary (a file without one keeps the profile's defaults, which name no building
// levels), the save it writes is one the import accepts.
#include <filesystem>

#include "FuzzSupport.h"
#include "app/SaveCommands.h"
#include "catalogue/GameManager.h"
#include "engine/core/Plist.h"
#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveFileRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    static const SaveFileCheck check = [] {
        SaveFileRules::setKnownIdsSource(SaveCommands::knownIds);
        return SaveFileCheck(*SaveFileRules::knownIds());
    }();
    fuzz::writeScratch(Profile::FILE_NAME, fuzz::bytes(data, size));
    const auto offered = engine::plist::parse(fuzz::bytes(data, size));
    const bool defaults = offered && !offered->dictionaryValue("user");
    {
        Profile profile;  // saves as it goes
        profile.toDictionary();
    }
    const auto saved = engine::plist::readFile(fuzz::scratch() + Profile::FILE_NAME);
    if (saved && !defaults && !check.check(*saved).empty())
        __builtin_trap();
    Profile again;
    static_cast<void>(again.getUnits().size());
    // An unreadable input was moved aside: gone before the next, so that names do not pile up.
    std::filesystem::remove(fuzz::scratch() + Profile::FILE_NAME + ".unreadable");
    engine::ReleasePool::current().drain();
    return 0;
}
