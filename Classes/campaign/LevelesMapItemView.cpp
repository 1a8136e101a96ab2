/*
 * Shows a tappable mark on the map and reports taps to a listener. The constructor attaches the
 * layer to its parent, turns touches on and adds either a still flag or an endless pulse. The
 * mark's size is the measure for both the touch area and the placing.
 */
#include "campaign/LevelesMapItemView.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "services/SoundManager.h"
#include "ui/IOnClickListener.h"

LevelesMapItemView::LevelesMapItemView(engine::Layer* parent, int id, const std::string& markPath,
                                       const std::string& flagPath, bool hasFlag)
    : parent_(parent), id_(id) {
    parent_->addChild(this);
    xtTouchMode(Mode::OneByOne);
    xtTouchEnabled(true);

    mark_ = engine::Sprite::create(markPath);
    const engine::Size markSize = mark_->getContentSize();
    setContentSize({markSize.width * 2, markSize.height * 2});
    mark_->setPosition(markSize.width / 2, markSize.height / 2);
    addChild(mark_, 1);

    if (hasFlag) {
        flag_ = engine::Sprite::create(flagPath);
        const engine::Size flagSize = flag_->getContentSize();
        // For a flag of 40 by 60 the centre is (30, 50), so its lower left corner is at (10, 20).
        flag_->setPosition(0.75f * flagSize.width, 5.0f / 6.0f * flagSize.height);
        addChild(flag_, 2);
    } else {
        // One pulse takes 0.7 s up and 0.7 s back. It scales the mark alone, so the touch area
        // keeps its size.
        mark_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                     engine::ScaleTo::create(kPulseSeconds, 1.0f))));
    }
}

void LevelesMapItemView::setPosition(float x, float y) {
    const engine::Size markSize = mark_->getContentSize();
    // The mark's centre is half its size away from the layer's origin: for a mark of 40 by 40,
    // (100, 100) puts the layer at (80, 80).
    engine::XTLayer::setPosition(x - markSize.width / 2, y - markSize.height / 2);
}

void LevelesMapItemView::remove() {
    removeFromParent();
}

void LevelesMapItemView::xtTapGesture(engine::Vec2) {
    // Without a listener the tap is silent too.
    if (!listener_)
        return;
    SoundManager::getInstance()->playSound("btn_click");
    listener_->onCLick(this);
}
