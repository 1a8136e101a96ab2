// A condition made of several, all of which must hold.
#pragma once

#include <memory>
#include <vector>

#include "catalogue/Condition.h"

// Holds its parts in text order; an empty list accepts any progress.
class ComplexCondition : public Condition {
public:
    // Tests the parts in order and stops at the first that fails.
    bool accept(const IPlayerProgress* progress) const override;
    // The error text of the first part, whichever part failed.
    std::string getErrorString() const override;
    // The unmet needs of every part, in text order.
    std::vector<std::string> getUnmetNeeds(const IPlayerProgress* progress) const override;

    void addCondition(std::unique_ptr<Condition> condition);
    const std::vector<std::unique_ptr<Condition>>& getConditions() const { return conditions_; }

private:
    std::vector<std::unique_ptr<Condition>> conditions_;
};
