// The blast of a shell or bomb: an animation played once, then gone.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "ui/AnimationView.h"

class BoomView : public AnimationView {
public:
    // The sprite goes on the layer (borrowed) above every unit, hidden until started.
    BoomView(engine::Node* layer, const std::string& name);

    // Shows the blast at the point; the sprite removes itself when the animation ends.
    void startAnimation(engine::Vec2 point);
    void endAnimation();
    void remove();
    engine::Sprite* getSprite() const { return sprite_.get(); }

private:
    engine::RefPtr<engine::Sprite> sprite_;
    engine::Node* layer_;
    std::string name_;
};
