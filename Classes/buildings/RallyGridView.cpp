/*
 * Lays out the rally grid's buckets and keeps track of which soldier stands on which. A drop is
 * turned into the nearest bucket, the soldier's old picture is taken away, any occupant is handed
 * back to the caller, and the new picture is placed. Occupancy has no field of its own: a bucket
 * is taken when a placed picture has exactly its position. Models are borrowed, and each one
 * placed learns its column and row, which the controller later saves.
 */
#include "buildings/RallyGridView.h"

#include <algorithm>
#include <cmath>

#include "buildings/IRallyGridListener.h"
#include "buildings/RallyModel.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kBucketZ = 10;
// Above the buckets, so that a soldier is drawn over the one it stands on.
constexpr int kPlacedZ = 15;
// Any bucket nearer than this qualifies; the nearest wins.
constexpr float kFarthestDrop = 9991.0f;

engine::Texture* texture(const char* key) {
    return ResourceManager::getInstance()->getTexture(key);
}

bool tutorialThreeRuns() {
    return TutorialManager::getInstance()->getNumberOfCurrentTutorial() == 3;
}

}  // namespace

RallyGridView::RallyGridView(engine::Layer* layer) {
    background_ = engine::Sprite::fromTexture(texture(Resources::RALLY_GRID_BACKGROUND));
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);

    const int id = ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::RALLY);
    if (const Rally* rally = GameManager::getInstance()->getRallyById(id)) {
        columns_ = rally->getGridX();
        rows_ = rally->getGridY();
    } else {
        engine::log("Rally point: level %d has no record, the grid stays 3 by 3", id);
    }

    engine::Texture* off = texture(Resources::RALLY_GRID_BUCKET_OFF);
    // Buckets are stored row by row, so the index is row * columns + column: in a 3 by 3 grid, row
    // 1, column 2 is index 5.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            engine::Sprite* bucket = engine::Sprite::fromTexture(off);
            buckets_.push_back({bucket, c, r});
            addChild(bucket, kBucketZ);
        }
    }
    // Besides guarding front(), this keeps the divisions below from meeting a grid of 0 columns or
    // rows.
    if (!buckets_.empty()) {
        const engine::Size bucket = buckets_.front().sprite->getContentSize();
        const int bw = static_cast<int>(bucket.width);
        const int bh = static_cast<int>(bucket.height);
        const int width = static_cast<int>(static_cast<float>(columns_) * bucket.width);
        const int height = static_cast<int>(static_cast<float>(rows_) * bucket.height);
        // The block of buckets is centred on the background. With a 300 by 300 background and nine
        // 60-point buckets, left is 150 - 90 = 60 and top is 240, so column 0 is centred at x 90
        // and column 1 at 150. Rows count downwards from the top: row 0 is at y 210, row 2 at 90.
        const int left = static_cast<int>(size.width) / 2 - width / 2;
        const int top = static_cast<int>(size.height) / 2 + height / 2;
        for (const Bucket& b : buckets_) {
            b.sprite->setPosition(static_cast<float>(left + bw / 2 + (width / columns_) * b.column),
                                  static_cast<float>(top - ((height / rows_) * b.row + bh / 2)));
        }
    }

    setTouchMode(Mode::OneByOne);
    setTouchEnabled(true);
    layer->addChild(this);
}

// The index is not checked; it must be from 0 to the bucket count less one.
engine::Vec2 RallyGridView::getBucketPosition(int index) const {
    return buckets_[static_cast<std::size_t>(index)].sprite->getPosition();
}

std::vector<RallyGridView::Placed>::iterator RallyGridView::placedAt(int index) {
    // Exact comparison of floats works because place() copies the bucket's position unchanged.
    // Moving a placed picture by itself would make its bucket look empty.
    const engine::Vec2 at = getBucketPosition(index);
    return std::find_if(placed_.begin(), placed_.end(),
                        [at](const Placed& placed) { return placed.sprite->getPosition() == at; });
}

int RallyGridView::checkDrop(engine::Vec2 worldPoint) const {
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    // During tutorial 3 a drop cannot push out a soldier already placed. If every bucket is taken,
    // the result is -1.
    const bool skipOccupied = tutorialThreeRuns();
    int best = -1;
    float bestDistance = kFarthestDrop;
    for (int i = 0; i < getBucketCount(); ++i) {
        const engine::Vec2 at = getBucketPosition(i);
        if (skipOccupied && std::any_of(placed_.begin(), placed_.end(), [at](const Placed& p) {
                return p.sprite->getPosition() == at;
            }))
            continue;
        const float distance = std::hypot(point.x - at.x, point.y - at.y);
        // The strict comparison gives a tie to the lower index. A point 20 from one centre and 40
        // from the next takes the first, even when it lies outside the grid.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Returns the soldier left without a place: the dropped one when no bucket qualifies, the one it
// displaced, or null.
RallyModel* RallyGridView::drop(RallyModel* model, engine::Vec2 worldPoint) {
    const int index = checkDrop(worldPoint);
    if (index < 0)
        return model;
    return setToBucket(index, model);
}

RallyModel* RallyGridView::setToBucket(int index, RallyModel* model) {
    // Done before looking for an occupant, so a soldier moved within the grid leaves no second
    // picture, and one dropped on its own bucket does not count as displaced by itself.
    removeItemByModule(model);
    RallyModel* displaced = nullptr;
    const auto occupant = placedAt(index);
    if (occupant != placed_.end()) {
        // Read before the erase below, which invalidates the iterator. The bucket keeps its "on"
        // picture because place() fills it again straight away.
        displaced = occupant->model;
        removeChild(occupant->sprite);
        placed_.erase(occupant);
    }
    place(index, model);
    return displaced;
}

bool RallyGridView::addToPosition(RallyModel* model, int x, int y) {
    const auto bucket = std::find_if(buckets_.begin(), buckets_.end(), [x, y](const Bucket& b) {
        return b.column == x && b.row == y;
    });
    if (bucket == buckets_.end())
        return false;
    place(static_cast<int>(bucket - buckets_.begin()), model);
    return true;
}

void RallyGridView::place(int index, RallyModel* model) {
    engine::Sprite* picture = engine::Sprite::create(model->getPath());
    picture->setPosition(getBucketPosition(index));
    addChild(picture, kPlacedZ);
    placed_.push_back({picture, model});
    const Bucket& bucket = buckets_[static_cast<std::size_t>(index)];
    // Records the place in grid units, not points; this is what deploying writes to the profile.
    model->setRelationPos(bucket.column, bucket.row);
    setBucketTexture(index, Resources::RALLY_GRID_BUCKET_ON);
}

void RallyGridView::setBucketTexture(int index, const char* key) {
    buckets_[static_cast<std::size_t>(index)].sprite->setTexture(texture(key));
}

void RallyGridView::removeItemByModule(RallyModel* model) {
    for (auto placed = placed_.begin(); placed != placed_.end();) {
        // Soldiers are compared by value through the model's own equality, not by address, and
        // every match is removed.
        if (!(*placed->model == *model)) {
            ++placed;
            continue;
        }
        // Copied before the picture goes, since it is the only link back to the bucket that must
        // be switched off.
        const engine::Vec2 at = placed->sprite->getPosition();
        removeChild(placed->sprite);
        placed = placed_.erase(placed);
        for (int i = 0; i < getBucketCount(); ++i) {
            if (getBucketPosition(i) == at)
                setBucketTexture(i, Resources::RALLY_GRID_BUCKET_OFF);
        }
    }
}

std::vector<RallyModel*> RallyGridView::getGridUnits() const {
    std::vector<RallyModel*> units;
    for (const Placed& placed : placed_)
        units.push_back(placed.model);
    return units;
}

bool RallyGridView::onTouchBegan(engine::Touch* touch) {
    // Placed positions are in this view's coordinates, so the touch is converted before it is
    // compared with them.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const auto touched = std::find_if(placed_.begin(), placed_.end(), [point](const Placed& p) {
        return p.sprite->getBoundingBox().contains(point);
    });
    // The listener picks the soldier up, which changes the placed list.
    if (touched != placed_.end() && listener_)
        listener_->touch(touched->model);
    // Never kept: the window drags the soldier.
    return false;
}

void RallyGridView::remove() {
    // Both lists point at child nodes, so they are emptied before the children are removed.
    // Leaving the parent comes last because it may release this view.
    placed_.clear();
    buckets_.clear();
    removeAllChildren();
    background_ = nullptr;
    removeFromParent();
}
