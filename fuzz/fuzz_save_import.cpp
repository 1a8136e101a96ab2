// A file of any bytes offered to --import-save: checked, and imported when the check accepts it.
// An accepted file is then played on as the base screen plays it: its timed jobs checked against
// the clock, their bars' times worked out, and a new upgrade and a new soldier ordered.
#include <filesystem>

#include "FuzzSupport.h"
#include "app/SaveCommands.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveTransfer.h"
#include "profile/TrainingManager.h"

namespace {

// What the base screen and its bars compute from a job: the end, the time left and done, the
// prices of finishing at once and of cancelling.
float barTimes(const Training& job, int64_t now) {
    const float delay = job.getDelay();
    return delay - static_cast<float>(job.getSecondsLeft(now)) +
           static_cast<float>(job.getSecondsDone(now)) +
           static_cast<float>(job.getInstantFinishCost() + job.getRefundCoins()) +
           static_cast<float>(job.hasEnded(now));
}

void playOn() {
    TrainingManager* jobs = TrainingManager::getInstance();
    const int64_t now = engine::clock().wallSeconds();
    float sum = 0;
    for (const auto* list : {&jobs->getUnitTrainings(), &jobs->getBuildTrainings()}) {
        for (const auto& job : *list)
            sum += barTimes(*job, now);
    }
    static_cast<void>(sum);
    jobs->addTrainingBuild(60, MapBuildConfig::LAB, 10);
    jobs->addTrainingUnit(1, 30, MapBuildConfig::BARRACKS, 10);
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUp();
    static const SaveFileCheck check(SaveCommands::knownIds());
    const std::string offered = "offered.plist";
    fuzz::writeScratch(offered, fuzz::bytes(data, size));
    if (SaveTransfer::importSave(fuzz::scratch() + offered, check).ok)
        playOn();
    // Each accepted input keeps the save before it: gone before the next, so names do not pile up.
    std::filesystem::remove(fuzz::scratch() + Profile::FILE_NAME + SaveTransfer::KEPT_SUFFIX);
    engine::ReleasePool::current().drain();
    return 0;
}
