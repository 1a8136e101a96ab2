// The animated sprite of a unit on the battlefield, with its health bar.
#pragma once

#include <string>

#include "battle/HealthBar.h"
#include "battle/IUnitView.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "ui/AnimationView.h"

class IUnitSounds;

// Sprites are named after the unit kind N: frames N_run0001.png ... from
// "unit_animation/N.plist" over "unit_image/N.png". Units lower on the field cover those above.
class UnitView : public AnimationView, public IUnitView {
public:
    // Action tags on the sprite: the states' numbers.
    enum Tag { ATTACK_TAG = 0, RUN_TAG = 1, STAY_TAG = 2, DIE_TAG = 3 };

    // The sprite and its bar go on the layer (borrowed, it must outlive the view); sounds may
    // be null for a silent view.
    UnitView(const std::string& name, UnitConfig::UNIT_DIRECT direct, engine::Node* layer,
             IUnitSounds* sounds);
    ~UnitView() override;

    void update(float dt, UnitModel::STATE state, UnitConfig::UNIT_DIRECT direct) override;
    void attack() override;
    void setPosition(engine::Vec2 position) override;
    engine::Vec2 getPosition() const override;
    void drawHealth(float health, float maxHealth) override;
    void setVisability(bool visible) override;
    void stopAnimation() override;
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    void setAttackOneTime(bool once) override { attackOneTime_ = once; }
    void setAnimationAttackSpeed(float seconds) override { attackSpeed_ = seconds; }

    // Always false: units are not touched on the field.
    bool isTouching() const { return false; }
    // Fades the dead unit out.
    void endDieAnimation();
    engine::Sprite* getSprite() const { return sprite_.get(); }
    HealthBar* getHealthBar() const { return healthBar_.get(); }

private:
    // Replaces the running animation and its looping sound.
    void loop(const std::string& suffix, int tag, float cycle = 0);
    bool runs(int tag) const;
    void removeHealthBar();

    UnitModel::STATE state_ = UnitModel::STAY;
    engine::Node* layer_;
    IUnitSounds* sounds_;
    engine::RefPtr<HealthBar> healthBar_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    float attackSpeed_ = 1.0f;
    engine::RefPtr<engine::Sprite> sprite_;
    bool attackOneTime_ = false;
    unsigned soundHandle_ = 0;
    bool active_ = true;
};
