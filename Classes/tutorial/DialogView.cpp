/*
 * Lays a wrapped label over a translucent band; the text can be changed at any time without
 * building the view again.
 */
#include "tutorial/DialogView.h"

#include "catalogue/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"

namespace {

// The text wraps at this share of the visible width, before its scale.
constexpr float kWrapShare = 1.2f;

}  // namespace

DialogView::DialogView() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    band_ = engine::LayerColor::create({0, 0, 0, kBandAlpha}, visible.width, visible.height / 3);
    addChild(band_);
    // The wrap width is set before scaling: on a 480-point screen it is 576, which the scale of
    // 0.45 brings to about 259 points.
    label_ = engine::Label::create({}, GameManager::getInstance()->getCurrentFont(),
                                   visible.width * kWrapShare, engine::TextAlign::Left);
    label_->setScale(kTextScale);
    // A sixth of the height is the middle of the band.
    label_->setPosition(visible.width / 2, visible.height / 6);
    addChild(label_, 1);
}

void DialogView::setText(const std::string& text) {
    text_ = text;
    label_->setString(text_);
}

void DialogView::setTextAligment(engine::TextAlign alignment) {
    label_->setAlignment(alignment);
}

void DialogView::remove() {
    removeFromParent();
}
