// A file of any bytes offered to --import-save: checked, and imported when the check accepts it.
#include <filesystem>

#include "FuzzSupport.h"
#include "app/SaveCommands.h"
#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    static const SaveFileCheck check(SaveCommands::knownIds());
    const std::string offered = "offered.plist";
    fuzz::writeScratch(offered, fuzz::bytes(data, size));
    SaveTransfer::importSave(fuzz::scratch() + offered, check);
    // Each accepted input keeps the save before it: gone before the next, so names do not pile up.
    std::filesystem::remove(fuzz::scratch() + Profile::FILE_NAME + SaveTransfer::KEPT_SUFFIX);
    engine::ReleasePool::current().drain();
    return 0;
}
