// One group of the barracks' queue: the unit's picture, how many are queued, a minus button.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

// A list item of the queue. The minus button tells the delete listener the unit's name.
class UnitQueueItemView : public engine::Node {
public:
    using DeleteListener = std::function<void(const std::string& name)>;

    UnitQueueItemView(std::string name, int count);

    void setItemDeleteLIstener(DeleteListener listener) { deleteListener_ = std::move(listener); }
    // The minus button's action.
    void deleteClick();

    const std::string& getUnitName() const { return name_; }
    engine::Label* getCountLabel() const { return countLabel_; }

private:
    engine::Label* countLabel_ = nullptr;
    DeleteListener deleteListener_;
    std::string name_;
};
