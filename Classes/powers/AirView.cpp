/*
 * Flies the plane and its bombs frame by frame. Each update moves the plane, may drop one bomb
 * near the target, then clears ended bombs and advances the rest. Once the plane has passed the
 * edge and no bomb is left, the view removes itself.
 */
#include "powers/AirView.h"

#include <cstdlib>

#include "engine/core/Numbers.h"
#include "powers/IPowerStage.h"

namespace {

// The aeroplane's drone, over and over while it is on the field.
constexpr const char* kSound = "power_plane";
// Above the units and their health bars.
constexpr int kZOrder = 100000;

}  // namespace

// The width and start position are read from the sprite, so sprite_ must stay declared before
// them.
AirView::AirView(const std::string& name, IPowerStage& stage, engine::Dictionary* bombDictionary,
                 int bulletCount, engine::Vec2 target)
    : stage_(stage),
      bombDictionary_(bombDictionary),
      sprite_(stage.createPowerSprite(name, "_run", kSound, true)),
      width_(sprite_->getWidth()),
      fieldWidth_(stage.getFieldSize().width),
      position_{-sprite_->getWidth(), stage.getFieldSize().height - kAltitude},
      target_(target),
      bulletCount_(bulletCount) {
    sprite_->setZOrder(kZOrder);
    sprite_->setPosition(position_);
}

AirView::~AirView() = default;

void AirView::setPhyzParam(uint16_t category, uint16_t mask, b2World* world) {
    category_ = category;
    mask_ = mask;
    world_ = world;
}

void AirView::update(float dt) {
    if (removed_) {
        return;
    }
    if (!finished_) {
        position_.x += kStep;
        sprite_->setPosition(position_);
        // With a width of 200 and a field of 1000, the plane starts at -200 and finishes at 1310,
        // the first step beyond 1300.
        if (position_.x > fieldWidth_ + 1.5f * width_) {
            spriteMoveFinished();
        }
        // With a width of 200 and a target at 500, bombs may drop while x runs from 310 to 690.
        if (std::abs(engine::truncatedInt(target_.x - position_.x)) < width_ &&
            static_cast<int>(bombs_.size()) < bulletCount_) {
            dropBomb();
        }
    }
    // Bombs that have ended leave the list, so the limit counts bombs in flight.
    std::erase_if(bombs_, [](const auto& bomb) { return bomb->isEnd(); });
    for (const auto& bomb : bombs_) {
        bomb->update(dt);
    }
    if (finished_ && bombs_.empty()) {
        remove();
    }
}

void AirView::dropBomb() {
    if (!bombDictionary_ || !world_) {
        return;
    }
    bombs_.push_back(
        stage_.dropBomb(bombDictionary_.get(), position_, target_, category_, mask_, world_));
}

void AirView::remove() {
    bombs_.clear();
    sprite_.reset();
    bombDictionary_ = nullptr;
    // Later updates return early on this flag, so the released sprite is not touched again.
    removed_ = true;
}
