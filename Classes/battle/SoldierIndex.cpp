/*
 * Keeps a list of soldiers for each world and a grid that lets a search read only the cells near a
 * point. Adding or moving soldiers just marks the grid stale; the next search rebuilds it through
 * useGrid(), so many moves in one step cost one rebuild. The rebuild sorts the soldiers into one
 * array by mask and cell, and cellsAround() and ringReach() then tell a search which cells to read
 * and when to stop.
 */
#include "battle/SoldierIndex.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "battle/UnitModel.h"

namespace {

// About a soldier's width: a cell holds a handful of soldiers in a crowd.
constexpr float kCellSize = 64;
// A grid of at most this many cells a side, whatever the soldiers' spread.
constexpr int kMostCells = 256;

// One table per thread, since a world is used on one thread only.
std::unordered_map<const b2World*, std::unique_ptr<SoldierIndex>>& indexes() {
    thread_local std::unordered_map<const b2World*, std::unique_ptr<SoldierIndex>> table;
    return table;
}

}  // namespace

SoldierIndex* SoldierIndex::find(const b2World* world) {
    const auto found = indexes().find(world);
    return found == indexes().end() ? nullptr : found->second.get();
}

void SoldierIndex::add(const b2World* world, UnitModel* unit, uint16_t mask) {
    std::unique_ptr<SoldierIndex>& index = indexes()[world];
    if (!index) {
        index = std::make_unique<SoldierIndex>();
    }
    // Inserting at the head shifts every other soldier's place in the list, so the ranks stored in
    // the grid no longer hold.
    index->soldiers_.insert(index->soldiers_.begin(), Soldier{unit, mask});
    index->stale_ = true;
}

void SoldierIndex::remove(const b2World* world, const UnitModel* unit) {
    const auto found = indexes().find(world);
    if (found == indexes().end()) {
        return;
    }
    SoldierIndex& index = *found->second;
    std::vector<Soldier>& soldiers = index.soldiers_;
    // The unit must be one that was added to this world and not yet removed.
    const auto gone = std::find_if(soldiers.begin(), soldiers.end(),
                                   [unit](const Soldier& soldier) { return soldier.unit == unit; });
    // A current grid stays usable: the entry is emptied, not taken out, so the other soldiers'
    // entry numbers still fit, and their ranks keep their order, which is all a search compares.
    if (!index.stale_ && index.gridded_) {
        index.entries_[gone->entry].unit = nullptr;
    }
    soldiers.erase(gone);
    if (soldiers.empty()) {
        // Destroys what index and soldiers refer to, so nothing may use them afterwards.
        indexes().erase(found);
    }
}

void SoldierIndex::moved(const b2World* world) {
    if (SoldierIndex* index = find(world)) {
        index->stale_ = true;
    }
}

bool SoldierIndex::useGrid() {
    if (!stale_) {
        // In debug builds this catches a body moved without a call to moved(), which would leave
        // the soldier in his old cell.
        assert(!gridded_ || std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
            return !entry.unit || entry.at == entry.unit->getPosition();
        }));
        return gridded_;
    }
    // Both flags are set before the early returns, so the choice to walk the list also stands
    // until the next change.
    stale_ = false;
    gridded_ = false;
    if (soldiers_.size() < kGridFrom) {
        return false;
    }
    places_.resize(soldiers_.size());
    constexpr float kFar = std::numeric_limits<float>::max();
    engine::Vec2 low{kFar, kFar};
    engine::Vec2 high{-kFar, -kFar};
    for (std::size_t i = 0; i < soldiers_.size(); ++i) {
        const engine::Vec2 at = soldiers_[i].unit->getPosition();
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
            return false;
        }
        places_[i].at = at;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const float spread = std::max(high.x - low.x, high.y - low.y);
    // A spread of 640 keeps cells of 64 and gives 11 columns; one of 25500 needs cells of 25500 /
    // 255 = 100 and gives 256.
    cellSize_ = std::max(kCellSize, spread / (kMostCells - 1));
    cellsPerPoint_ = 1 / cellSize_;
    origin_ = low;
    columns_ = std::min(kMostCells, static_cast<int>((high.x - low.x) / cellSize_) + 1);
    rows_ = std::min(kMostCells, static_cast<int>((high.y - low.y) / cellSize_) + 1);

    // A counting sort of the soldiers by mask, then by cell, each cell in list order.
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    std::size_t groups = 0;
    for (std::size_t i = 0; i < soldiers_.size(); ++i) {
        const uint16_t mask = soldiers_[i].mask;
        std::size_t group = 0;
        while (group < groups && groups_[group].mask != mask) {
            ++group;
        }
        if (group == groups) {
            if (groups_.size() == groups) {
                groups_.emplace_back();
            }
            groups_[group].mask = mask;
            groups_[group].cellStart.assign(cells + 1, 0);
            // An inside-out box, so the group's first soldier sets all four sides.
            groups_[group].occupied = {columns_, rows_, -1, -1};
            ++groups;
        }
        const std::size_t cell = cellOf(places_[i].at);
        const int column = static_cast<int>(cell % columns_);
        const int row = static_cast<int>(cell / columns_);
        places_[i].group = static_cast<uint32_t>(group);
        places_[i].cell = static_cast<uint32_t>(cell);
        // Counted one slot to the right, so that the running sum leaves each cell's start in its
        // own slot: cells of 2, 0 and 3 soldiers give 0, 2, 0, 3 and then 0, 2, 2, 5. The next
        // group starts from 5.
        ++groups_[group].cellStart[cell + 1];
        Cells& occupied = groups_[group].occupied;
        occupied = {std::min(occupied.left, column), std::min(occupied.bottom, row),
                    std::max(occupied.right, column), std::max(occupied.top, row)};
    }
    groups_.resize(groups);
    // Counts become starts: each cell's entries follow those of the cells and groups before it.
    uint32_t start = 0;
    for (Group& group : groups_) {
        for (uint32_t& count : group.cellStart) {
            start += count;
            count = start;
        }
    }
    cursors_.clear();
    for (const Group& group : groups_) {
        // Copies, because filling moves them on while cellStart must stay. Each group's closing
        // bound is left out, so that group * cells + cell finds the right cursor.
        cursors_.insert(cursors_.end(), group.cellStart.begin(), group.cellStart.end() - 1);
    }
    entries_.resize(soldiers_.size());
    for (std::size_t i = 0; i < soldiers_.size(); ++i) {
        uint32_t& cursor = cursors_[places_[i].group * cells + places_[i].cell];
        soldiers_[i].entry = cursor;
        entries_[cursor++] = {places_[i].at, soldiers_[i].unit, static_cast<uint32_t>(i)};
    }
    gridded_ = true;
    return true;
}

SoldierIndex::Cells SoldierIndex::cellsAround(engine::Vec2 point, float reach) const {
    // Whatever the coordinate (far off, or not a number), a cell of the grid.
    auto cell = [this](float offset, int count) {
        const float cells = std::floor(offset * cellsPerPoint_);
        // Written this way round because not-a-number fails every comparison and so lands in cell
        // 0 too. The upper bound is checked before the cast, as a float too large for an int must
        // not be cast.
        if (!(cells >= 0)) {
            return 0;
        }
        return cells >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cells);
    };
    return {cell(point.x - reach - origin_.x, columns_), cell(point.y - reach - origin_.y, rows_),
            cell(point.x + reach - origin_.x, columns_), cell(point.y + reach - origin_.y, rows_)};
}

std::size_t SoldierIndex::cellOf(engine::Vec2 point) const {
    // Only the upper side needs a clamp, for rounding at the far edge: the origin is the lowest
    // coordinate of all soldiers.
    const int column =
        std::min(columns_ - 1, static_cast<int>((point.x - origin_.x) * cellsPerPoint_));
    const int row = std::min(rows_ - 1, static_cast<int>((point.y - origin_.y) * cellsPerPoint_));
    return static_cast<std::size_t>(row) * columns_ + column;
}

float SoldierIndex::ringReach(engine::Vec2 point, const Cells& centre, int ring) const {
    float reach = std::numeric_limits<float>::infinity();
    // Each side counts only while the grid still has cells there. With origin 0, cells of 64 and x
    // = 100 in column 1, ring 1 gives 100 - 64 = 36 to the left and 128 - 100 = 28 to the right,
    // so 28 is the bound across.
    if (centre.left - ring >= 0) {
        reach = std::min(
            reach, point.x - (origin_.x + static_cast<float>(centre.left - ring + 1) * cellSize_));
    }
    if (centre.right + ring < columns_) {
        reach = std::min(reach,
                         origin_.x + static_cast<float>(centre.right + ring) * cellSize_ - point.x);
    }
    if (centre.bottom - ring >= 0) {
        reach = std::min(
            reach,
            point.y - (origin_.y + static_cast<float>(centre.bottom - ring + 1) * cellSize_));
    }
    if (centre.top + ring < rows_) {
        reach = std::min(reach,
                         origin_.y + static_cast<float>(centre.top + ring) * cellSize_ - point.y);
    }
    return reach;
}
