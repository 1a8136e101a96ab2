// The soldiers of one battle world, for the searches of the battle rules: who has a body, in the
// order of the world's body list, and a grid of where they stand for the nearest-soldier and
// blast searches of big battles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "battle/UnitModel.h"
#include "engine/core/Geometry.h"

// Kept in step with the bodies: a soldier is added when its body is made (at the head, as the
// body list does) and removed when it is destroyed; PhysicsWorld::step and every placing of a
// body say that the soldiers moved. A search answers exactly as a walk of the list in its order
// would: the nearest by the same distance, the first in the list of equals. One index per
// world, on the world's thread (each thread has its own table of worlds).
class SoldierIndex {
public:
    struct Soldier {
        UnitModel* unit;
        // Friends share their collision mask.
        uint16_t mask;
        // Where the grid holds the soldier, while it is current.
        uint32_t entry = 0;
    };
    // Which soldiers a search looks at, by the searcher's mask.
    enum class Side { FRIENDS, ENEMIES };

    // From this many soldiers on the searches use the grid; below it they walk the list.
    static constexpr std::size_t kGridFrom = 48;

    // The world's index; null while the world has no soldier.
    static SoldierIndex* find(const b2World* world);
    static void add(const b2World* world, UnitModel* unit, uint16_t mask);
    // Drops the world's index with its last soldier.
    static void remove(const b2World* world, const UnitModel* unit);
    // The soldiers of the world have moved (a world step, a body placed).
    static void moved(const b2World* world);

    // Newest first.
    const std::vector<Soldier>& getSoldiers() const { return soldiers_; }

    // The soldier of the side nearest to `from` that `accept` takes (a callable on a
    // UnitModel&); of equally near ones, the first in the list. Null when there is none.
    template <class Accept>
    UnitModel* nearest(engine::Vec2 from, Side side, uint16_t mask, Accept accept);
    // Calls `visit` (on a UnitModel&) for every soldier of the side whose distance from `at` is
    // at most `range`, in list order. The soldiers must not be added or removed meanwhile.
    template <class Visit>
    void forEachWithin(engine::Vec2 at, float range, Side side, uint16_t mask, Visit visit);

private:
    struct Entry {
        engine::Vec2 at;
        UnitModel* unit;
        // The soldier's place in the list: the smaller, the earlier.
        uint32_t rank;
    };
    // A box of cells, inclusive.
    struct Cells {
        int left, bottom, right, top;
    };
    // The soldiers of one mask, cell by cell (row after row): cell i holds the entries
    // [cellStart[i], cellStart[i + 1]) of the index's entries.
    struct Group {
        uint16_t mask;
        std::vector<uint32_t> cellStart;
        // The cells that hold the group's soldiers, and no others.
        Cells occupied;
    };

    static bool onSide(uint16_t soldierMask, Side side, uint16_t mask) {
        return (soldierMask == mask) == (side == Side::FRIENDS);
    }

    // Rebuilds the grid when the soldiers have changed or moved since; false when the searches
    // walk the list instead (few soldiers, or one standing nowhere a grid can hold).
    bool useGrid();
    // The cells within `reach` points of the point, clamped to the grid.
    Cells cellsAround(engine::Vec2 point, float reach) const;
    // The cell of a point of the grid's box (no farther left or lower than its origin).
    std::size_t cellOf(engine::Vec2 point) const;
    // How far from `point`, which lies in the centre cell, every cell outside the square of
    // `ring` cells around the centre lies at least; infinite when no cell of the grid is left.
    float ringReach(engine::Vec2 point, const Cells& centre, int ring) const;
    // Calls `visit` for every entry in the cells of the groups on the side.
    template <class Visit>
    void forEachIn(const Cells& cells, Side side, uint16_t mask, Visit visit) const;
    // The search as a walk of the list.
    template <class Accept>
    UnitModel* nearestInList(engine::Vec2 from, Side side, uint16_t mask, Accept accept) const;

    std::vector<Soldier> soldiers_;
    bool stale_ = true;
    bool gridded_ = false;
    engine::Vec2 origin_;
    float cellSize_ = 1;
    float cellsPerPoint_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    // Unit null once the soldier is removed.
    std::vector<Entry> entries_;
    std::vector<Group> groups_;
    // Scratch of the rebuild, kept for its capacity: each soldier's place, group and cell in list
    // order, and where the next entry of each group's cell goes.
    struct Place {
        engine::Vec2 at;
        uint32_t group;
        uint32_t cell;
    };
    std::vector<Place> places_;
    std::vector<uint32_t> cursors_;
};

// A candidate's distance is compared as the list walk compares it; the grid only leaves out
// cells that lie farther than the best found by more than any rounding of that distance.
namespace soldier_index_detail {
inline float slack(float distance) {
    return 1.0f + distance * 1e-4f;
}
}  // namespace soldier_index_detail

template <class Visit>
void SoldierIndex::forEachIn(const Cells& cells, Side side, uint16_t mask, Visit visit) const {
    for (const Group& group : groups_) {
        const int left = std::max(cells.left, group.occupied.left);
        const int right = std::min(cells.right, group.occupied.right);
        const int bottom = std::max(cells.bottom, group.occupied.bottom);
        const int top = std::min(cells.top, group.occupied.top);
        if (!onSide(group.mask, side, mask) || left > right) {
            continue;
        }
        for (int row = bottom; row <= top; ++row) {
            const std::size_t first = static_cast<std::size_t>(row) * columns_;
            const uint32_t end = group.cellStart[first + right + 1];
            for (uint32_t i = group.cellStart[first + left]; i < end; ++i) {
                if (entries_[i].unit) {
                    visit(entries_[i]);
                }
            }
        }
    }
}

template <class Accept>
UnitModel* SoldierIndex::nearestInList(engine::Vec2 from, Side side, uint16_t mask,
                                       Accept accept) const {
    UnitModel* best = nullptr;
    float bestDistance = 0;
    for (const Soldier& soldier : soldiers_) {
        if (!onSide(soldier.mask, side, mask) || !accept(*soldier.unit)) {
            continue;
        }
        const float distance = from.distance(soldier.unit->getPosition());
        if (!best || distance < bestDistance) {
            best = soldier.unit;
            bestDistance = distance;
        }
    }
    return best;
}

template <class Accept>
UnitModel* SoldierIndex::nearest(engine::Vec2 from, Side side, uint16_t mask, Accept accept) {
    if (!useGrid() || !std::isfinite(from.x) || !std::isfinite(from.y)) {
        return nearestInList(from, side, mask, accept);
    }
    UnitModel* best = nullptr;
    float bestDistance = 0;
    uint32_t bestRank = 0;
    auto take = [&](const Entry& entry) {
        if (!accept(*entry.unit)) {
            return;
        }
        const float distance = from.distance(entry.at);
        if (!best || distance < bestDistance ||
            (distance == bestDistance && entry.rank < bestRank)) {
            best = entry.unit;
            bestDistance = distance;
            bestRank = entry.rank;
        }
    };
    // Squares of cells around the point's, each ring of cells searched in turn from the first
    // that reaches a soldier of the side, until every cell left lies farther than the best
    // soldier found.
    const Cells centre = cellsAround(from, 0);
    int first = std::max(columns_, rows_);
    for (const Group& group : groups_) {
        if (onSide(group.mask, side, mask)) {
            const Cells& box = group.occupied;
            first =
                std::min(first, std::max({box.left - centre.left, centre.left - box.right,
                                          box.bottom - centre.bottom, centre.bottom - box.top, 0}));
        }
    }
    if (first == 0) {
        forEachIn(centre, side, mask, take);
    }
    for (int ring = std::max(first, 1);; ++ring) {
        const float reach = ringReach(from, centre, ring);
        if (!std::isfinite(reach) ||
            (best && reach > bestDistance + soldier_index_detail::slack(bestDistance))) {
            break;
        }
        const Cells box{std::max(centre.left - ring, 0), std::max(centre.bottom - ring, 0),
                        std::min(centre.right + ring, columns_ - 1),
                        std::min(centre.top + ring, rows_ - 1)};
        // The ring's bottom and top rows, then its sides between them.
        if (centre.bottom - ring >= 0) {
            forEachIn({box.left, box.bottom, box.right, box.bottom}, side, mask, take);
        }
        if (centre.top + ring < rows_) {
            forEachIn({box.left, box.top, box.right, box.top}, side, mask, take);
        }
        const int low = std::max(centre.bottom - ring + 1, 0);
        const int high = std::min(centre.top + ring - 1, rows_ - 1);
        if (centre.left - ring >= 0) {
            forEachIn({box.left, low, box.left, high}, side, mask, take);
        }
        if (centre.right + ring < columns_) {
            forEachIn({box.right, low, box.right, high}, side, mask, take);
        }
    }
    return best;
}

template <class Visit>
void SoldierIndex::forEachWithin(engine::Vec2 at, float range, Side side, uint16_t mask,
                                 Visit visit) {
    if (!useGrid()) {
        for (const Soldier& soldier : soldiers_) {
            if (onSide(soldier.mask, side, mask) &&
                at.distance(soldier.unit->getPosition()) <= range) {
                visit(*soldier.unit);
            }
        }
        return;
    }
    std::vector<const Entry*> hits;
    forEachIn(cellsAround(at, range + soldier_index_detail::slack(range)), side, mask,
              [&](const Entry& entry) {
                  if (at.distance(entry.at) <= range) {
                      hits.push_back(&entry);
                  }
              });
    std::sort(hits.begin(), hits.end(),
              [](const Entry* a, const Entry* b) { return a->rank < b->rank; });
    for (const Entry* entry : hits) {
        visit(*entry->unit);
    }
}
