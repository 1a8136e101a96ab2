/*
 * Pairs a projectile's model with its view and steps both until the view reports its end, then
 * frees them. After construction, initPhysics gives the model its body, sized by the view's
 * sprite.
 */
#include "battle/BulletController.h"

#include "battle/AngularBullet.h"
#include "battle/IBattleViewFactory.h"
#include "battle/TargetBullet.h"
#include "catalogue/BulletConfig.h"

BulletController::BulletController(IBattleViewFactory& views, engine::Dictionary* bulletDictionary,
                                   engine::Vec2 from, engine::Vec2 to, int type)
    : config_(std::make_unique<BulletConfig>(bulletDictionary)) {
    // Any other type leaves no model, so the first update drops the view and isEnd turns true.
    if (type == ANGULAR) {
        bullet_ = std::make_unique<AngularBullet>(*config_, from, to);
    } else if (type == TARGET) {
        bullet_ = std::make_unique<TargetBullet>(*config_, from, to);
    }
    view_ = views.createBulletView(config_->getName());
}

BulletController::~BulletController() = default;

void BulletController::initPhysics(b2World* world, uint16_t category, uint16_t mask) {
    if (bullet_ && view_) {
        bullet_->initBody(world, category, mask, view_->getSpriteWidth(), view_->getSpriteHeight());
    }
}

void BulletController::update(float dt) {
    if (bullet_ && view_ && !view_->isEnd()) {
        const engine::Vec2 at = bullet_->getPosition();
        // The view is drawn before the model moves, and its b2Vec2 carries points, not metres.
        view_->update(dt, bullet_->getState(), b2Vec2{at.x, at.y});
        bullet_->update(dt);
        return;
    }
    bullet_.reset();
    view_.reset();
    config_.reset();
}

bool BulletController::isEnd() const {
    return !view_ || view_->isEnd();
}
