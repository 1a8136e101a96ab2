// The right part of the rally window: the grid of buckets the soldiers stand on.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class IRallyGridListener;
class RallyModel;

// Made with engine::makeAutoreleased on the rally window, which holds it; as many columns and
// rows as the rally point's level gives (3 by 3 when the level has no record). Row 0 is the top
// row. The models stay the controller's; the placed pictures point at them.
class RallyGridView : public engine::Layer {
public:
    explicit RallyGridView(engine::Layer* layer);

    // Told when a touch begins on a placed soldier (not owned).
    void setGridListener(IRallyGridListener* listener) { listener_ = listener; }
    // The bucket nearest to a point (world points), or -1. While tutorial 3 runs, occupied
    // buckets are passed over.
    int checkDrop(engine::Vec2 worldPoint) const;
    // Puts the soldier on the bucket nearest to the point; the soldier who stood there, or the
    // dropped one itself when no bucket takes it, goes back to the list (returned). Null when
    // nobody is displaced.
    RallyModel* drop(RallyModel* model, engine::Vec2 worldPoint);
    // Puts the soldier on bucket `index`; returns the one who stood there, or null.
    RallyModel* setToBucket(int index, RallyModel* model);
    // Puts the soldier on the bucket of that column and row; false when the grid has none.
    bool addToPosition(RallyModel* model, int x, int y);
    // Takes the soldier off the grid; its bucket shows empty again.
    void removeItemByModule(RallyModel* model);
    // The placed soldiers, in placement order.
    std::vector<RallyModel*> getGridUnits() const;
    void remove();

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // The bucket's position in the grid's points.
    engine::Vec2 getBucketPosition(int index) const;
    int getBucketCount() const { return static_cast<int>(buckets_.size()); }

    bool onTouchBegan(engine::Touch* touch) override;

private:
    struct Bucket {
        engine::Sprite* sprite;
        int column;
        int row;
    };
    struct Placed {
        engine::Sprite* sprite;
        RallyModel* model;
    };

    // The placed soldier at exactly that bucket's position, or end().
    std::vector<Placed>::iterator placedAt(int index);
    void place(int index, RallyModel* model);
    void setBucketTexture(int index, const char* key);

    IRallyGridListener* listener_ = nullptr;
    int columns_ = 3;
    int rows_ = 3;
    engine::Sprite* background_ = nullptr;
    std::vector<Bucket> buckets_;
    std::vector<Placed> placed_;
};
