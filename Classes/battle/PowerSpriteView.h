// A power's picture on the battlefield: an animated sprite from a frame list of its own.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "powers/IPowerSprite.h"
#include "ui/AnimationView.h"

class IUnitSounds;

class PowerSpriteView : public IPowerSprite, public AnimationView {
public:
    // Loads "unit_animation/" + name + ".plist" unless its first frame is known, and runs
    // name + animation forever on a sprite added to the layer (borrowed). The sound plays once
    // or, with `loop`, until the view goes; sounds may be null.
    PowerSpriteView(const std::string& name, const std::string& animation, engine::Node* layer,
                    IUnitSounds* sounds, const std::string& sound, bool loop);
    ~PowerSpriteView() override;
    PowerSpriteView(const PowerSpriteView&) = delete;
    PowerSpriteView& operator=(const PowerSpriteView&) = delete;

    void setPosition(engine::Vec2 position) override;
    void setZOrder(int zOrder) override;
    float getWidth() const override;
    float getHeight() const override;

private:
    engine::RefPtr<engine::Sprite> sprite_;
    IUnitSounds* sounds_;
    unsigned soundHandle_ = 0;
};
