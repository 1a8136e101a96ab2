// The sprite of a projectile in flight; on arrival it leaves a blast behind and ends.
#pragma once

#include <memory>
#include <string>

#include "battle/BoomView.h"
#include "battle/IBulletView.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

class IUnitSounds;

class BulletView : public IBulletView {
public:
    // The projectiles' sounds are those of the kind "bomb".
    static constexpr const char* kSoundName = "bomb";
    static constexpr const char* kBlastName = "boom";

    // The sprite goes on the layer (borrowed); sounds may be null.
    BulletView(const std::string& name, engine::Node* layer, IUnitSounds* sounds);
    ~BulletView() override;

    void update(float dt, BulletConfig::BULLET_STATE state, b2Vec2 position) override;
    bool isEnd() const override { return ended_; }
    float getSpriteWidth() const override;
    float getSpriteHeight() const override;
    engine::Sprite* getSprite() const { return sprite_.get(); }

private:
    engine::RefPtr<engine::Sprite> sprite_;
    engine::Node* layer_;
    IUnitSounds* sounds_;
    std::string name_;
    std::unique_ptr<BoomView> blast_;
    bool ended_ = false;
};
