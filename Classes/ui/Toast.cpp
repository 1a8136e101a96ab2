#include "ui/Toast.h"

#include <vector>

#include "catalogue/GameManager.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "ui/LabelFit.h"

namespace {

// The text's room: centred, clear of the base's battle button at the lower right. A long text
// shrinks to one line down to the least scale, then wraps.
constexpr float kRoom = 640;
constexpr float kScale = 0.6f;
constexpr float kLeastScale = 0.45f;
// A dark plate behind the text keeps it readable over light and dark screens alike.
constexpr engine::Color4B kPlateColor{20, 22, 26, 200};
constexpr float kPlatePadding = 8;
// The plate's lower edge above the screen's: toasts keep to the foot of the screen, below the
// windows, whose text they would hide in the middle.
constexpr float kBottomMargin = 6;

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
    // One toast at a time: a new one takes the place of any still showing on the layer, so that
    // two texts never lie over each other at the foot of the screen.
    std::vector<engine::RefPtr<engine::Node>> earlier;
    for (const auto& child : parent_->getChildren()) {
        if (dynamic_cast<Toast*>(child.get()))
            earlier.push_back(child);
    }
    for (const auto& toast : earlier)
        toast->removeFromParent();
    parent_->addChild(this, kZOrder);
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    label_ = engine::Label::create(text_, GameManager::getInstance()->getCurrentFont());
    label_->setAlignment(engine::TextAlign::Center);
    fitLabelScale(*label_, kScale, kRoom);
    if (label_->getScale() < kLeastScale) {
        label_->setScale(kLeastScale);
        label_->setMaxLineWidth(kRoom / kLeastScale);
    }
    addChild(label_);
    // The plate is the label's child, so it fades in and out with the text.
    const engine::Size shown = label_->getContentSize();
    const float padding = kPlatePadding / label_->getScale();
    engine::LayerColor* plate = engine::LayerColor::create(kPlateColor, shown.width + 2 * padding,
                                                           shown.height + 2 * padding);
    plate->setPosition(-padding, -padding);
    label_->addChild(plate, -1);
    const float height = shown.height * label_->getScale() + 2 * kPlatePadding;
    setPosition(origin.x + visible.width / 2, origin.y + kBottomMargin + height / 2);
    label_->setOpacity(0);
    label_->runAction(
        engine::Sequence::create(engine::FadeIn::create(kFadeInTime),
                                 engine::CallFunc::create([this] { scheduleUpdate(); })));
}

// A display time of zero or less ends at the first update.
void Toast::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= displayTime_)
        fadeOut();
}

void Toast::fadeOut() {
    // Without this, each later frame would start another fade-out.
    unscheduleUpdate();
    label_->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutTime),
                                               engine::CallFunc::create([this] {
                                                   // The layer may hold the last reference, so this one
                                                   // keeps the toast alive until the callback is done.
                                                   engine::RefPtr<Toast> keep(this);
                                                   removeAllChildren();
                                                   label_ = nullptr;
                                                   removeFromParent();
                                               })));
}
