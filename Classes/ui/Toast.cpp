#include "ui/Toast.h"

#include "catalogue/GameManager.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace {

// Long texts wrap at this share of the visible width.
constexpr float kWrapShare = 0.8f;

}  // namespace

Toast* Toast::show(engine::Layer* layer, const std::string& text) {
    return show(layer, text, engine::Color3B{}, kDefaultDisplayTime);
}

Toast* Toast::show(engine::Layer* layer, const std::string& text, engine::Color3B color) {
    return show(layer, text, color, kDefaultDisplayTime);
}

Toast* Toast::show(engine::Layer* layer, const std::string& text, engine::Color3B color,
                   float displayTime) {
    return engine::makeAutoreleased<Toast>(layer, text, color, displayTime);
}

Toast* Toast::show(engine::Layer* layer, const std::string& text, float displayTime) {
    return show(layer, text, engine::Color3B{}, displayTime);
}

Toast::Toast(engine::Layer* parent, std::string text, engine::Color3B color, float displayTime)
    : displayTime_(displayTime), color_(color), text_(std::move(text)), parent_(parent) {
    parent_->addChild(this, kZOrder);
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    label_ = engine::Label::create(text_, GameManager::getInstance()->getCurrentFont(),
                                   visible.width * kWrapShare, engine::TextAlign::Center);
    addChild(label_);
    setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    label_->setOpacity(0);
    label_->runAction(
        engine::Sequence::create(engine::FadeIn::create(kFadeInTime),
                                 engine::CallFunc::create([this] { scheduleUpdate(); })));
}

void Toast::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= displayTime_)
        fadeOut();
}

void Toast::fadeOut() {
    unscheduleUpdate();
    label_->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutTime),
                                               engine::CallFunc::create([this] {
                                                   engine::RefPtr<Toast> keep(this);
                                                   removeAllChildren();
                                                   label_ = nullptr;
                                                   removeFromParent();
                                               })));
}
