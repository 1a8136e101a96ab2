/*
 * Holds the registered bars in one list, in order of registration, behind an instance made on
 * first request. Refreshing times and dropping ended bars are separate passes, so a bar that has
 * ended can still be looked up until the next drop.
 */
#include "profile/ProgressesManager.h"

#include <algorithm>
#include <memory>

namespace {
std::unique_ptr<ProgressesManager> instance;
}  // namespace

ProgressesManager* ProgressesManager::getInstance() {
    if (!instance)
        instance.reset(new ProgressesManager());
    return instance.get();
}

bool ProgressesManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

// Calls go through the plain pointer; the reference stored beside it keeps the object alive for as
// long as the entry lasts.
void ProgressesManager::keep(engine::Ref* holder, ITrackedBar* bar) {
    bars_.push_back({engine::RefPtr<engine::Ref>(holder), bar});
}

void ProgressesManager::update() {
    // The ended bars are released only after the list is settled, in case releasing one runs code
    // that reaches this manager.
    std::vector<Kept> ended;
    // Stable, so the bars still running keep their order and a lookup by kind still meets the
    // earliest registered first.
    auto firstEnded = std::stable_partition(bars_.begin(), bars_.end(),
                                            [](const Kept& kept) { return !kept.bar->isEnd(); });
    std::move(firstEnded, bars_.end(), std::back_inserter(ended));
    bars_.erase(firstEnded, bars_.end());
}

void ProgressesManager::updateAll() {
    for (const Kept& kept : bars_)
        kept.bar->updateTime();
}

ITrackedBar* ProgressesManager::getProgressBarByBuildType(int buildType) const {
    const auto found = std::find_if(bars_.begin(), bars_.end(), [buildType](const Kept& kept) {
        return kept.bar->getBuildType() == buildType;
    });
    return found == bars_.end() ? nullptr : found->bar;
}
