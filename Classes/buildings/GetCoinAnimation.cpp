/*
 * Builds a label that carries its own rise-and-fade sequence, whose last step takes the layer
 * down, so the creator has nothing to track or remove.
 */
#include "buildings/GetCoinAnimation.h"

#include <string>

#include "catalogue/GameManager.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Label.h"

GetCoinAnimation::GetCoinAnimation(engine::Layer* parent, engine::Vec2 position, int amount) {
    parent->addChild(this, kZOrder);
    setPosition(position);
    label_ = engine::Label::create("+" + std::to_string(amount),
                                   GameManager::getInstance()->getCurrentFont());
    label_->setScale(GameManager::FONT_SCALE_SMALL);
    addChild(label_);
    // The spawn lasts as long as its longer part, so the removal runs after 2 s although the text
    // is already invisible after 1 s.
    label_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kRiseSeconds, {0, kRise}),
                              engine::FadeOut::create(kFadeSeconds)),
        engine::CallFunc::create([this] {
            // The parent's reference may be the last one, so this one keeps the layer alive until
            // the callback has finished.
            engine::RefPtr<GetCoinAnimation> keep(this);
            removeAllChildren();
            label_ = nullptr;
            removeFromParent();
        })));
}
