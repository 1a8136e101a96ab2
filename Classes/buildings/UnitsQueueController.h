// The barracks' training queue inside the units window.
#pragma once

#include <memory>
#include <string>

#include "buildings/UnitsQueueModel.h"
#include "engine/core/Ref.h"
#include "profile/TrainingManager.h"

namespace engine {
class Layer;
}
class UnitsQueueView;

// Shows the queue on the open units window and keeps it current: after an order, after a removal
// and when the running job ends. It forgets its view when the window goes (forgetView), and with
// it the one end listener it holds: a job that ends while no window is open refreshes nothing.
class UnitsQueueController {
public:
    UnitsQueueController();
    ~UnitsQueueController();
    UnitsQueueController(const UnitsQueueController&) = delete;
    UnitsQueueController& operator=(const UnitsQueueController&) = delete;

    // Builds the queue view on the units window; `queueSize` is the barracks level's.
    void show(engine::Layer* window, int queueSize);
    void forgetView();
    // Shows the queue afresh, if a view is shown.
    void update();
    // Puts the model's items into the view, one group per kind in order of first appearance.
    void addItems();
    // Cancels the last queued job of that kind, refunding its gold less a fifth.
    void deleteItem(const std::string& name);

    UnitsQueueView* getView() const { return view_.get(); }

private:
    engine::RefPtr<UnitsQueueView> view_;
    std::unique_ptr<UnitsQueueModel> model_;
    // Waits for the queue's head to leave, while a view is shown; each refresh replaces it.
    TrainingManager::EndListener headEnd_;
};
