/*
 * Shows a flag and adds up battle time until its duration is reached, then releases the sprite.
 */
#include "powers/FlagView.h"

#include "engine/core/Numbers.h"
#include "powers/IPowerStage.h"

namespace {

// A bugle call when the flag goes up.
constexpr const char* kSound = "power_flag";

}  // namespace

FlagView::FlagView(IPowerStage& stage, const std::string& name, float duration, float x, float y)
    : duration_(duration), sprite_(stage.createPowerSprite(name, "_stay", kSound, false)) {
    sprite_->setPosition({x, y});
    // On a field 600 high, a flag 80 high gets order 460 at y 100 but 260 at y 300.
    sprite_->setZOrder(
        engine::truncatedInt(stage.getFieldSize().height - y - sprite_->getHeight() / 2));
}

void FlagView::update(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        finished_ = true;
        remove();
    }
}
