/*
 * Joins several conditions into one by asking its parts in the order they were added.
 */
#include "catalogue/ComplexCondition.h"

bool ComplexCondition::accept(const IPlayerProgress* progress) const {
    for (const auto& condition : conditions_) {
        if (!condition->accept(progress))
            return false;
    }
    return true;
}

std::string ComplexCondition::getErrorString() const {
    // front() on an empty list is undefined, hence the test.
    return conditions_.empty() ? std::string() : conditions_.front()->getErrorString();
}

void ComplexCondition::addCondition(std::unique_ptr<Condition> condition) {
    // Dropping null here lets the loops above and below call every part without a check.
    if (condition)
        conditions_.push_back(std::move(condition));
}

std::vector<std::string> ComplexCondition::getUnmetNeeds(const IPlayerProgress* progress) const {
    std::vector<std::string> needs;
    for (const auto& condition : conditions_) {
        for (std::string& need : condition->getUnmetNeeds(progress))
            needs.push_back(std::move(need));
    }
    return needs;
}
