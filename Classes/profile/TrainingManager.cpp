/*
 * Keeps the profile's timed jobs moving: a one-second timer runs update(), which takes ended and
 * cancelled jobs out of the profile's lists, has ProfileManager apply the results of those that
 * ended, and then calls the listeners waiting on them. The jobs belong to the profile; the manager
 * owns just the timer, the listeners and the keys of jobs that left with their result. Both ways
 * out of a list, update() and removeTrainingById(), go through jobLeft(), after the job has been
 * taken out. Views hold a job's key and an EndListener, and these reach the manager through the
 * file's `instance` pointer, so they also work when it is null.
 */
#include "profile/TrainingManager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "catalogue/MapBuildConfig.h"
#include "engine/core/Clock.h"
#include "profile/ProfileManager.h"
#include "profile/SimpleTimer.h"

namespace {

std::unique_ptr<TrainingManager> instance;
// Kept outside the manager so that numbers are not used again after DeleteInstance(): an
// EndListener left from an earlier manager then matches nothing in a later one.
std::uint64_t lastRegistration = 0;

int64_t now() {
    return engine::clock().wallSeconds();
}

}  // namespace

TrainingManager* TrainingManager::getInstance() {
    if (!instance) {
        instance.reset(new TrainingManager());
        // Set before the first check, so that anything it tells can reach the manager.
        instance->update();
    }
    return instance.get();
}

bool TrainingManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    // The waiting listeners are dropped uncalled, while the jobs stay in the profile. The pointer
    // is already null when the manager is destroyed, so an EndListener going away at that moment
    // does nothing.
    instance.reset();
    return existed;
}

// Reads `instance` rather than calling getInstance(), so that a lookup neither makes a manager nor
// runs the check that comes with making one.
Training* TrainingManager::findTraining(Training::Key key) {
    if (!instance || key == 0)
        return nullptr;
    for (const auto* list : {&instance->getUnitTrainings(), &instance->getBuildTrainings()}) {
        for (const auto& job : *list) {
            if (job->getKey() == key)
                return job.get();
        }
    }
    return nullptr;
}

TrainingManager::TrainingState TrainingManager::getTrainingState(Training::Key key) {
    if (const Training* job = findTraining(key))
        return job->isClose() ? TrainingState::CANCELLED : TrainingState::RUNNING;
    // The keys of finished jobs go with the manager, so a job that finished under an earlier one
    // reads as CANCELLED.
    return instance && instance->done_.count(key) != 0 ? TrainingState::DONE
                                                       : TrainingState::CANCELLED;
}

TrainingManager::EndListener::EndListener(EndListener&& other) noexcept
    : registration_(std::exchange(other.registration_, 0)) {}

TrainingManager::EndListener& TrainingManager::EndListener::operator=(
    EndListener&& other) noexcept {
    // Without this test, moving a holder onto itself would take its own listener back.
    if (this != &other) {
        reset();
        registration_ = std::exchange(other.registration_, 0);
    }
    return *this;
}

TrainingManager::EndListener::~EndListener() {
    reset();
}

void TrainingManager::EndListener::reset() {
    // Zeroed as it is read, so a second reset, or the destructor after a reset, does nothing.
    const std::uint64_t registration = std::exchange(registration_, 0);
    if (registration != 0 && instance)
        instance->forgetListener(registration);
}

// The callback holds a bare pointer to the manager, so the timer must not go on running once the
// manager is gone.
TrainingManager::TrainingManager() : timer_(engine::makeRef<SimpleTimer>(1.0f, true)) {
    timer_->setActionCallback([this] { update(); });
}

// Defined here, where SimpleTimer is a complete type; the header only declares it.
TrainingManager::~TrainingManager() = default;

// Fetched at each use rather than kept, so that the manager never works on a profile that is gone.
Profile::List<Training>& TrainingManager::getUnitTrainings() const {
    return ProfileManager::getInstance()->getProfile()->getUnitTrainings();
}

Profile::List<Training>& TrainingManager::getBuildTrainings() const {
    return ProfileManager::getInstance()->getProfile()->getBuildTrainings();
}

Profile::List<Training>& TrainingManager::listOf(Training::TRAINING_TYPE type) const {
    return type == Training::UNIT ? getUnitTrainings() : getBuildTrainings();
}

TrainingManager::Listeners& TrainingManager::listenersOf(Training::TRAINING_TYPE type) {
    return type == Training::UNIT ? unitEndListeners_ : buildEndListeners_;
}

bool TrainingManager::addTrainingUnit(int unitId, float delay, int buildType, int coins) {
    Profile::List<Training>& queue = getUnitTrainings();
    auto training = std::make_unique<Training>();
    // Provisional: when the head of a queue 1, 2, 3 has left, this gives 3, an id already held.
    // The sort below numbers the queue afresh.
    training->setId(static_cast<int>(queue.size()) + 1);
    training->setUnitId(unitId);
    training->setDelay(delay);
    training->setBuildType(buildType);
    training->setCoins(coins);
    // Lasting only for a job that finds the queue empty; one that waits gets a new start on
    // reaching the head.
    training->setStart(now());
    training->setTrainingType(Training::UNIT);
    queue.push_back(std::move(training));
    sortUnitTrainings();
    ProfileManager::getInstance()->getProfile()->saveToSd();
    return true;
}

bool TrainingManager::addTrainingBuild(float delay, int buildType, int coins) {
    Profile::List<Training>& builds = getBuildTrainings();
    auto training = std::make_unique<Training>();
    training->setId(nextBuildJobId());
    training->setCoins(coins);
    training->setStart(now());
    training->setDelay(delay);
    training->setBuildType(buildType);
    training->setTrainingType(Training::BUILD);
    builds.push_back(std::move(training));
    ProfileManager::getInstance()->getProfile()->saveToSd();
    return true;
}

int TrainingManager::nextBuildJobId() const {
    // One above the highest id in use, so that no two jobs share an id once some have ended;
    // above the largest int (a save file may hold it), the lowest id that no job holds.
    std::set<int> taken;
    for (const auto& job : getBuildTrainings())
        taken.insert(job->getId());
    if (taken.empty())
        return 1;
    // Ids 2 and 7 give 8. Negative ids count as 0, so a lone -5 gives 1.
    if (const int highest = *taken.rbegin(); highest < std::numeric_limits<int>::max())
        return std::max(highest, 0) + 1;
    // With ids 1, 2 and the largest int taken, this stops at 3.
    int free = 1;
    while (taken.count(free) != 0)
        ++free;
    return free;
}

Training* TrainingManager::getTrainingById(int id, Training::TRAINING_TYPE type) const {
    for (const auto& job : listOf(type)) {
        if (job->getId() == id)
            return job.get();
    }
    return nullptr;
}

Training* TrainingManager::getTrainingByBuildType(int buildType) const {
    Profile::List<Training>& queue = getUnitTrainings();
    Profile::List<Training>& builds = getBuildTrainings();
    // With an empty queue the barracks go on to the search below, which finds an upgrade of the
    // barracks themselves.
    if (buildType == MapBuildConfig::BARRACKS && !queue.empty()) {
        return queue.front().get();
    }
    for (const auto& job : builds) {
        if (job->getBuildType() == buildType)
            return job.get();
    }
    return nullptr;
}

// Cancelled jobs stay in the queue until they reach its head, so the list's own size can be
// higher.
int TrainingManager::getValidUnitTrainingsSize() const {
    Profile::List<Training>& queue = getUnitTrainings();
    return static_cast<int>(
        std::count_if(queue.begin(), queue.end(), [](const auto& job) { return !job->isClose(); }));
}

void TrainingManager::closeTrainingById(int id, Training::TRAINING_TYPE type, bool refund) {
    Training* job = getTrainingById(id, type);
    // A job already cancelled has been refunded once.
    if (!job || job->isClose())
        return;
    // Marked first, so the save that the refund makes already holds the cancel.
    job->setClose(true);
    if (refund)
        ProfileManager::getInstance()->addCoins(job->getRefundCoins());
}

void TrainingManager::removeTrainingById(int id, Training::TRAINING_TYPE type, bool refund) {
    Profile::List<Training>& list = listOf(type);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [id](const auto& job) { return job->getId() == id; });
    if (found == list.end())
        return;
    // For 99 coins paid, 80 come back: a fifth, rounded down, is 19.
    if (refund && !(*found)->isClose())
        ProfileManager::getInstance()->addCoins((*found)->getRefundCoins());
    (*found)->setClose(true);
    // Noted before the erase, which makes `found` invalid.
    const bool wasHead = found == list.begin();
    // Moved to a local so that the job outlives its place in the list and can still be handed to
    // jobLeft().
    const std::unique_ptr<Training> removed = std::move(*found);
    list.erase(found);
    // The queue's next job starts when the one running leaves it.
    if (type == Training::UNIT && wasHead && !list.empty())
        list.front()->setStart(now());
    ProfileManager::getInstance()->getProfile()->saveToSd();
    jobLeft(*removed);
}

TrainingManager::EndListener TrainingManager::setTrainingEndListener(std::function<void()> callback,
                                                                     int id,
                                                                     Training::TRAINING_TYPE type) {
    const Training* job = getTrainingById(id, type);
    if (!job)
        return {};
    // Counted from 1, since 0 marks an EndListener that holds nothing.
    const std::uint64_t registration = ++lastRegistration;
    listenersOf(type).push_back(std::make_unique<TrainingCallbackItem>(
        TrainingCallbackItem{std::move(callback), job->getKey(), registration}));
    return EndListener(registration);
}

void TrainingManager::forgetListener(std::uint64_t registration) {
    // A registration does not carry its job's type, so both lists are searched.
    for (Listeners* listeners : {&unitEndListeners_, &buildEndListeners_}) {
        std::erase_if(*listeners, [registration](const auto& item) {
            return item->registration == registration;
        });
    }
}

// Kinds 2, 1, 2, 3, 1 become 2, 2, 1, 1, 3. The head stays the head, being the first job of the
// first kind, so the running job is not displaced.
void TrainingManager::sortUnitTrainings() {
    Profile::List<Training>& queue = getUnitTrainings();
    std::vector<int> kinds;
    for (const auto& job : queue) {
        if (std::find(kinds.begin(), kinds.end(), job->getUnitId()) == kinds.end()) {
            kinds.push_back(job->getUnitId());
        }
    }
    Profile::List<Training> regrouped;
    regrouped.reserve(queue.size());
    for (int kind : kinds) {
        for (auto& job : queue) {
            // Jobs already moved to `regrouped` leave null pointers behind, which later rounds
            // must step over.
            if (!job || job->getUnitId() != kind)
                continue;
            job->setId(static_cast<int>(regrouped.size()) + 1);
            regrouped.push_back(std::move(job));
        }
    }
    queue = std::move(regrouped);
}

// An ended job must leave its list after this returns true: a second call would apply its result
// again.
bool TrainingManager::checkTrainingEnd(Training* training) {
    // Tested first because hasEnded() is also true for a cancelled job, which must give no result.
    if (training->isClose())
        return true;
    if (!training->hasEnded(now()))
        return false;
    if (training->getTrainingType() == Training::UNIT) {
        ProfileManager::getInstance()->pushUnit(training->getUnitId());
    } else {
        ProfileManager::getInstance()->upgradeBuild(training->getBuildType());
    }
    return true;
}

void TrainingManager::jobLeft(const Training& job) {
    const Training::Key key = job.getKey();
    // Recorded before the callbacks run, so a listener that asks for the job's state already gets
    // DONE.
    if (!job.isClose())
        done_.insert(key);
    Listeners& listeners = listenersOf(job.getTrainingType());
    // Taken out first, so that a listener may register others or drop its registration.
    Listeners due;
    // The stable form keeps the order of registration, both for the listeners called now and for
    // those that stay.
    auto firstDue = std::stable_partition(listeners.begin(), listeners.end(),
                                          [key](const auto& item) { return item->key != key; });
    std::move(firstDue, listeners.end(), std::back_inserter(due));
    listeners.erase(firstDue, listeners.end());
    for (const auto& item : due) {
        if (item->callback)
            item->callback();
    }
}

void TrainingManager::update() {
    // These references serve the whole pass, listeners included, so no listener may cause the
    // profile to be replaced.
    Profile::List<Training>& queue = getUnitTrainings();
    Profile::List<Training>& builds = getBuildTrainings();
    Profile* profile = ProfileManager::getInstance()->getProfile();

    // The queue, back to back: each job that ends starts the next at its own end time, so time
    // spent away from the base is caught up in this one pass.
    while (!queue.empty() && checkTrainingEnd(queue.front().get())) {
        const std::unique_ptr<Training> done = std::move(queue.front());
        queue.erase(queue.begin());
        if (!queue.empty()) {
            const bool cutShort = done->isClose() || done->getPerfomEnd();
            // Three 60-second jobs, the first started at 1000, checked at 1150: the second starts
            // at 1060 and the third at 1120, with 30 seconds left. Had the first been cancelled at
            // 1010, its end time of 1060 would still lie ahead, so the second starts from the
            // current time instead.
            queue.front()->setStart(cutShort ? now() : done->getEndTime());
        }
        profile->saveToSd();
        jobLeft(*done);
    }

    // Building jobs, each examined once.
    bool removed = false;
    // Goes by index, which stays valid if a listener adds a building job. After an erase the next
    // job has moved into place `i`, so `i` advances only past a job that stays.
    for (std::size_t i = 0; i < builds.size();) {
        if (!checkTrainingEnd(builds[i].get())) {
            ++i;
            continue;
        }
        const std::unique_ptr<Training> done = std::move(builds[i]);
        builds.erase(builds.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        jobLeft(*done);
    }
    // A cancelled job leaves the file too, so it cannot come back after a crash.
    if (removed)
        profile->saveToSd();
}
