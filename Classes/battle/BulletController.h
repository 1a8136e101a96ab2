// Ties a projectile to its view; owned and updated every frame by whatever fired it.
#pragma once

#include <memory>

#include <box2d/box2d.h>

#include "battle/Bullet.h"
#include "battle/IBulletView.h"
#include "engine/core/Value.h"

class BulletConfig;
class IBattleViewFactory;

class BulletController {
public:
    enum BULLET_TYPE { ANGULAR = 0, TARGET = 1 };

    // Builds the projectile of the type from `from` to `to` (points) and its view. Another type
    // leaves the controller without a projectile. The factory is only used here.
    BulletController(IBattleViewFactory& views, engine::Dictionary* bulletDictionary,
                     engine::Vec2 from, engine::Vec2 to, int type);
    ~BulletController();
    BulletController(const BulletController&) = delete;
    BulletController& operator=(const BulletController&) = delete;

    // Creates the body with the firer's filter and launches it.
    void initPhysics(b2World* world, uint16_t category, uint16_t mask);
    // Moves the projectile and its view; once the view has ended, frees both.
    void update(float dt);
    // True once the view has ended (or was freed).
    bool isEnd() const;
    Bullet* getBullet() const { return bullet_.get(); }

private:
    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<IBulletView> view_;
    std::unique_ptr<BulletConfig> config_;
};
