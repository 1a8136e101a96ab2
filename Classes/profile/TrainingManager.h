// Makes timed jobs, checks them once a second and applies their results.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "profile/Training.h"

class SimpleTimer;

// Singleton of the base screen. It works on the job lists of the profile that ProfileManager holds
// at each call. Soldier trainings form one queue, run back to back; building upgrades run side by
// side. Game thread only.
class TrainingManager {
public:
    // A one-shot listener for the end of one job.
    struct TrainingCallbackItem {
        std::function<void()> callback;
        int id = 0;
    };

    // Made on first use; applies at once the jobs that ended while nothing checked them.
    static TrainingManager* getInstance();
    static bool DeleteInstance();

    ~TrainingManager();

    // The profile's own lists.
    Profile::List<Training>& getUnitTrainings() const;
    Profile::List<Training>& getBuildTrainings() const;

    // Queues a soldier of that kind, regroups the queue by kind and saves. The caller checks the
    // queue limit and the gold first and takes the gold after.
    bool addTrainingUnit(int unitId, float delay, int buildType, int coins);
    // Starts a building upgrade now and saves. The caller takes the gold.
    bool addTrainingBuild(float delay, int buildType, int coins);

    // The first job with that id in the list of that type, or null.
    Training* getTrainingById(int id, Training::TRAINING_TYPE type) const;
    // For the barracks the head of the queue; for other kinds their first building job; or null.
    Training* getTrainingByBuildType(int buildType) const;
    // The number of unit jobs not cancelled.
    int getValidUnitTrainingsSize() const;
    // Cancels the job (refunding its coins less a fifth when asked); it leaves its list at the
    // next check (a unit job once it reaches the head). An unknown id, or a job already
    // cancelled, changes nothing.
    void closeTrainingById(int id, Training::TRAINING_TYPE type, bool refund);
    // As closeTrainingById, but the job leaves its list at once (a job already cancelled leaves
    // without a second refund).
    void removeTrainingById(int id, Training::TRAINING_TYPE type, bool refund);
    // Calls `callback` once when the job with that id ends (a building job: once it has ended and
    // left its list). Listeners must not add or remove unit jobs.
    void setTrainingEndListener(std::function<void()> callback, int id,
                                Training::TRAINING_TYPE type);

    // Regroups the unit queue by kind, in order of first appearance; ids become 1 to n.
    void sortUnitTrainings();
    // Whether the job has ended; an ended job's result (a soldier, a building level) is applied.
    bool checkTrainingEnd(Training* training);
    // Runs the unit queue back to back up to now, then finishes the building jobs that ended.
    void update();

private:
    TrainingManager();
    Profile::List<Training>& listOf(Training::TRAINING_TYPE type) const;
    // The id a new building job gets: one that no building job holds.
    int nextBuildJobId() const;
    // Calls and forgets the listeners of that list waiting for that id.
    static void notifyEnd(std::vector<std::unique_ptr<TrainingCallbackItem>>& listeners, int id);

    std::vector<std::unique_ptr<TrainingCallbackItem>> unitEndListeners_;
    std::vector<std::unique_ptr<TrainingCallbackItem>> buildEndListeners_;
    engine::RefPtr<SimpleTimer> timer_;
};
