// Makes timed jobs, checks them once a second and applies their results.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "profile/Training.h"

class SimpleTimer;

// Singleton of the base screen. It works on the job lists of the profile that ProfileManager holds
// at each call. Soldier trainings form one queue, run back to back; building upgrades run side by
// side. Game thread only.
class TrainingManager {
public:
    // Where a job stands, for the views that follow it by its key.
    enum class TrainingState {
        // In its list and not cancelled.
        RUNNING,
        // Cancelled, whether or not it has left its list yet; also a key this manager never had.
        CANCELLED,
        // Ended with its result applied (a soldier, a building level) and gone from its list.
        DONE,
    };

    // A one-shot listener for the end of one job, whichever way it leaves its list.
    struct TrainingCallbackItem {
        std::function<void()> callback;
        // The job waited for: its key, which stays when the queue renumbers the ids.
        Training::Key key = 0;
        // Tells the registration apart, for its EndListener to take it back.
        std::uint64_t registration = 0;
    };

    // Holds an end listener's registration: dropping it takes the listener back, so that a
    // listener never outlives what it calls. Safe to drop once the manager is gone.
    class [[nodiscard]] EndListener {
    public:
        EndListener() = default;
        EndListener(EndListener&& other) noexcept;
        EndListener& operator=(EndListener&& other) noexcept;
        ~EndListener();
        // Takes the listener back now (nothing when it has run or was never set).
        void reset();

    private:
        friend class TrainingManager;
        explicit EndListener(std::uint64_t registration) : registration_(registration) {}

        std::uint64_t registration_ = 0;
    };

    // Made on first use; applies at once the jobs that ended while nothing checked them.
    static TrainingManager* getInstance();
    static bool DeleteInstance();
    // The job with that key in either list, or null: gone, or no manager. The one way a view
    // reaches the job it shows; the pointer is only good until the next check of the jobs.
    static Training* findTraining(Training::Key key);
    // How the job with that key stands; CANCELLED when there is no manager.
    static TrainingState getTrainingState(Training::Key key);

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
    // Calls `callback` once when the job that has that id now leaves its list, ended, finished
    // early or cancelled; the listener follows the job, not the id. Nothing is called while the
    // returned registration is held if no job has the id. Listeners must not add or remove unit
    // jobs.
    EndListener setTrainingEndListener(std::function<void()> callback, int id,
                                       Training::TRAINING_TYPE type);
    // End listeners waiting, of both lists.
    std::size_t getEndListenerCount() const {
        return unitEndListeners_.size() + buildEndListeners_.size();
    }

    // Regroups the unit queue by kind, in order of first appearance; ids become 1 to n.
    void sortUnitTrainings();
    // Whether the job has ended; an ended job's result (a soldier, a building level) is applied.
    bool checkTrainingEnd(Training* training);
    // Runs the unit queue back to back up to now, then finishes the building jobs that ended.
    void update();

private:
    using Listeners = std::vector<std::unique_ptr<TrainingCallbackItem>>;

    TrainingManager();
    Profile::List<Training>& listOf(Training::TRAINING_TYPE type) const;
    // The id a new building job gets: one that no building job holds.
    int nextBuildJobId() const;
    Listeners& listenersOf(Training::TRAINING_TYPE type);
    // A job has left its list: remembers how, then calls and forgets its listeners.
    void jobLeft(const Training& job);
    void forgetListener(std::uint64_t registration);

    Listeners unitEndListeners_;
    Listeners buildEndListeners_;
    engine::RefPtr<SimpleTimer> timer_;
    // The keys of the jobs that left their list with their result.
    std::unordered_set<Training::Key> done_;
};
