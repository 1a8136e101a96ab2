/*
 * Joins the job manager, the model and the queue view. A refresh clears the view, rereads the
 * model and groups its jobs again. The end listener on the first job calls update, which then
 * listens to the new first job, so the strip follows the queue while a view is held.
 */
#include "buildings/UnitsQueueController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "buildings/UnitsQueueView.h"
#include "profile/Training.h"

UnitsQueueController::UnitsQueueController() : model_(std::make_unique<UnitsQueueModel>()) {}

UnitsQueueController::~UnitsQueueController() = default;

void UnitsQueueController::show(engine::Layer* window, int queueSize) {
    model_->update();
    view_ =
        engine::RefPtr<UnitsQueueView>(engine::makeAutoreleased<UnitsQueueView>(window, queueSize));
    addItems();
}

void UnitsQueueController::forgetView() {
    headEnd_.reset();
    view_ = nullptr;
}

void UnitsQueueController::update() {
    if (!view_)
        return;
    view_->clear();
    model_->update();
    addItems();
}

void UnitsQueueController::addItems() {
    // A vector keeps the order of first appearance: jobs A, B, A, A give (A, 3), (B, 1).
    std::vector<std::pair<std::string, int>> groups;
    for (const auto& item : model_->getUnitsTraining()) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&item](const auto& g) { return g.first == item->getName(); });
        if (group == groups.end())
            groups.emplace_back(item->getName(), 1);
        else
            ++group->second;
    }
    // The queue's real head, cancelled or not: when it leaves, the next job starts.
    TrainingManager* jobs = TrainingManager::getInstance();
    headEnd_.reset();
    if (!jobs->getUnitTrainings().empty()) {
        Training* head = jobs->getUnitTrainings().front().get();
        headEnd_ =
            jobs->setTrainingEndListener([this] { update(); }, head->getId(), Training::UNIT);
        if (!head->isClose() && !model_->getUnitsTraining().empty())
            view_->setHeadTraining(head);
    }
    for (const auto& [name, count] : groups)
        view_->addItem(name, count);
    // The tiles added above still carry the view's former listener, if any; this call hands them
    // the new one.
    view_->setItemDeleteLIstener([this](const std::string& name) { deleteItem(name); });
}

void UnitsQueueController::deleteItem(const std::string& name) {
    const auto& items = model_->getUnitsTraining();
    // Searching from the back spares the jobs nearest to running: of A, B, A the third goes.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if ((*item)->getName() != name)
            continue;
        TrainingManager::getInstance()->closeTrainingById((*item)->getTrainingId(), Training::UNIT,
                                                          true);
        // One tap cancels one job, even when more of that kind are queued.
        break;
    }
    update();
}
