// The barracks' queue strip: an arrow, the counter of queued units over the queue size, the
// running job's time bar and one picture per queued kind.
#pragma once

#include <string>
#include <vector>

#include "buildings/UnitQueueItemView.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "ui/TimeProgressBar.h"

namespace engine {
class Label;
class ListView;
class Sprite;
}  // namespace engine
class Training;

// Made with engine::makeAutoreleased on the barracks window (z-order 54), which holds it, across
// the window's lower part. `queueSize` is the barracks level's queue length.
class UnitsQueueView : public engine::Layer {
public:
    static constexpr int kZOrder = 54;

    UnitsQueueView(engine::Layer* window, int queueSize);

    // Appends a group of `count` queued units of that kind; the counter adds them.
    void addItem(const std::string& name, int count);
    // Shows the time bar of the job at the head of the queue.
    void setHeadTraining(Training* training);
    // Empties the queue: no groups, no bar, the counter at 0.
    void clear();
    void setItemDeleteLIstener(UnitQueueItemView::DeleteListener listener);

    const std::vector<UnitQueueItemView*>& getItems() const { return items_; }
    engine::Label* getCounter() const { return counter_; }
    TimeProgressBar* getHeadBar() const { return headBar_.get(); }

private:
    void showCounter();

    engine::ListView* list_ = nullptr;
    std::vector<UnitQueueItemView*> items_;
    engine::Sprite* arrow_ = nullptr;
    engine::Label* counter_ = nullptr;
    // Kept while shown; a bar may also take itself off (its job cancelled).
    engine::RefPtr<TimeProgressBar> headBar_;
    int total_ = 0;
    int queueSize_;
    UnitQueueItemView::DeleteListener deleteListener_;
};
