/*
 * Shows a flag until the summed frame times reach its duration, then destroys the sprite and
 * reports itself removed.
 */
#include "powers/FlagView.h"

#include "battle/IBattleViewFactory.h"
#include "engine/core/Numbers.h"

namespace {

// A bugle call when the flag goes up.
constexpr const char* kSound = "power_flag";

}  // namespace

FlagView::FlagView(IBattleViewFactory& views, float fieldHeight, const std::string& name,
                   float duration, float x, float y)
    : duration_(duration), sprite_(views.createPowerSprite(name, "_stay", kSound, false)) {
    sprite_->setPosition({x, y});
    // In a field 600 high, an 80-high flag at y = 100 gets order 460, and one at y = 300 gets 260,
    // behind it.
    sprite_->setZOrder(engine::truncatedInt(fieldHeight - y - sprite_->getHeight() / 2));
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
