// One timed job: a soldier trained in the barracks or a building upgrade, measured on the wall
// clock so that it runs on while the game is closed.
#pragma once

#include <cstdint>

// A job of the profile's lists, saved with it; start and end are wall-clock seconds.
class Training {
public:
    enum TRAINING_TYPE { UNIT = 0, BUILD = 1 };
    // Tells one job from every other made while the game runs, whatever its id becomes (the
    // queue renumbers its jobs): views follow a job by its key, never by its address. Not saved;
    // a job read from the file gets a new one. Never 0.
    using Key = std::uint64_t;

    Key getKey() const { return key_; }

    int getUnitId() const { return unitId_; }
    void setUnitId(int unitId) { unitId_ = unitId; }
    // The building doing the work: the barracks for a unit job, the upgraded kind otherwise.
    int getBuildType() const { return buildType_; }
    void setBuildType(int buildType) { buildType_ = buildType; }
    int getBuildId() const { return buildId_; }
    void setBuildId(int buildId) { buildId_ = buildId; }
    // Gold paid for the job; what a cancel refunds from.
    int getCoins() const { return coins_; }
    void setCoins(int coins) { coins_ = coins; }
    // A progress bar shows the job (not saved).
    bool isHasBar() const { return hasBar_; }
    void setHasBar(bool hasBar) { hasBar_ = hasBar; }
    // A cancelled job ends without result (saved as "close" only while true).
    bool isClose() const { return close_; }
    void setClose(bool close) { close_ = close; }
    // Finished early for diamonds (not saved).
    bool getPerfomEnd() const { return perfomEnd_; }
    void setPerfomEnd(bool perfomEnd) { perfomEnd_ = perfomEnd; }
    // Seconds since the Unix epoch.
    int64_t getStart() const { return start_; }
    void setStart(int64_t start) { start_ = start; }
    // The job's length in seconds; only its whole seconds count.
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    TRAINING_TYPE getTrainingType() const { return trainingType_; }
    void setTrainingType(TRAINING_TYPE type) { trainingType_ = type; }

    // Start plus the whole seconds of the delay.
    int64_t getEndTime() const;
    // The end time less `now`, and `now` less the start. Like the end time, these stop at the
    // bounds of int64_t rather than overflow, whatever start and delay a save file gave.
    int64_t getSecondsLeft(int64_t now) const;
    int64_t getSecondsDone(int64_t now) const;
    // Closed, or `now` at or after the end time.
    bool hasEnded(int64_t now) const;
    // Gold given back on cancel: the coins paid less a fifth, the fifth rounded down.
    int getRefundCoins() const;
    // Diamonds to finish at once: one per started two minutes of the whole delay.
    int getInstantFinishCost() const;

private:
    static Key nextKey();

    Key key_ = nextKey();
    int unitId_ = 0;
    int buildType_ = 0;
    int buildId_ = 0;
    int coins_ = 0;
    bool hasBar_ = false;
    bool close_ = false;
    bool perfomEnd_ = false;
    int64_t start_ = 0;
    float delay_ = 0;
    int id_ = -1;
    TRAINING_TYPE trainingType_ = UNIT;
};
