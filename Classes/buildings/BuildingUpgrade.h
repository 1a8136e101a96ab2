// The two ways every building reaches its next level: a timed upgrade paid in gold, or an
// instant one paid in diamonds. Every building's upgrade window calls these.
#pragma once

namespace engine {
class Layer;
}
class UpgradeBuildModel;

namespace BuildingUpgrade {

enum class Result {
    // Paid; the job runs (timed) or the level is raised (instant).
    DONE,
    // The level has no condition, or the profile does not meet it (logged); nothing changed.
    LOCKED,
    // Too little gold or too few diamonds: the "resources_error" toast shows on the layer;
    // nothing changed.
    NOT_ENOUGH,
    // Instant only: the profile has no level of that building kind (logged); nothing changed.
    NO_BUILDING,
};

// Starts the timed upgrade to `level` of building kind `buildType` (MapBuildConfig::BUILD_TYPE):
// when its condition holds and the player has at least its gold price, adds a building job of
// its upgrade time (TrainingManager::addTrainingBuild) and takes the gold
// (ProfileManager::addCoins). The map puts the job's bar over the building at its next poll.
// `toastLayer` is borrowed for the refusal's toast.
Result startTimed(int buildType, const UpgradeBuildModel& level, engine::Layer* toastLayer);

// Raises building kind `buildType` to `level` at once for its diamond price: when its condition
// holds and the player has at least that many diamonds, the profile's level id of the kind goes
// up by one and the diamonds are taken (saved). A barracks level also makes its unlocked unit
// kind buyable, as a finished timed upgrade does. Shows no "upgrade_completed" toast; the
// caller redraws the map (its builds-need-update listener).
Result finishInstant(int buildType, const UpgradeBuildModel& level, engine::Layer* toastLayer);

// Whether `level` may be offered: it has a condition and the current profile meets it.
bool isUnlocked(const UpgradeBuildModel& level);

// The level a building kind shows: the record of the profile's level id, or, when the catalogue
// has no such record (logged), the kind's last level below it; null when there is none.
UpgradeBuildModel* currentLevel(int buildType);
// The level an upgrade leads to: the record after the profile's level id. Null when there is
// none, or when it has no condition (logged): the building then stays at its last level.
UpgradeBuildModel* nextLevel(int buildType);

}  // namespace BuildingUpgrade
