#include "buildings/LabItemView.h"

#include <algorithm>

#include "buildings/DisplayNames.h"
#include "buildings/LabItemModel.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Value.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

// In the game's own font: the name, the price and the numbers, which the player compares, at
// sizes that read on a phone (a parameter line shrinks no further than kLeastParamScale).
constexpr float kPriceScale = 0.45f;
constexpr float kNameScale = 0.45f;
constexpr float kParamScale = 0.55f;
constexpr float kLeastParamScale = 0.42f;
// The bands of the tile's picture, in fractions of its height from the top: the name plate,
// the portrait, the panel of numbers and the price strip.
constexpr float kNameBand = 0.082f;
constexpr float kParamsTop = 0.54f;
constexpr float kParamsBottom = 0.88f;
constexpr float kPriceBand = 0.94f;
// The share of the tile's width the numbers may take.
constexpr float kParamsWidth = 0.84f;
// The share of a line's step its text may take.
constexpr float kLineFill = 0.92f;
// The price sits right of the coin drawn in the strip.
constexpr float kPriceOffset = 0.08f;
const engine::Color3B kParamColour{150, 200, 255};
const engine::Color3B kNameColour{255, 240, 200};
const engine::Color3B kPriceColour{255, 226, 140};

std::string number(float value) {
    return engine::Value(value).asString();
}

}  // namespace

std::string LabItemView::paramText(float before, float after) {
    return number(before) + " \u2192 " + number(after);
}

LabItemView::LabItemView(LabItemModel* model) : model_(model) {
    picture_ = engine::Sprite::create(std::string(Resources::LAB_ITEM_IMAGES_FOLDER) +
                                      model->getName() + ".png");
    const engine::Size size = picture_->getContentSize();
    setContentSize(size);
    picture_->setPosition(size.width / 2, size.height / 2);
    addChild(picture_);

    const auto heightAt = [&](float fromTop) { return size.height * (1 - fromTop); };
    const std::string font = GameManager::getInstance()->getCurrentFont();
    price_ = engine::Label::create(number(model->getPrice()), font);
    price_->setScale(kPriceScale);
    price_->setColor(kPriceColour);
    price_->setPosition(size.width * (0.5f + kPriceOffset), heightAt(kPriceBand));
    addChild(price_, 1);

    name_ = engine::Label::create(DisplayNames::of(model->getName()), font);
    name_->setColor(kNameColour);
    name_->setScale(std::min(
        kNameScale, size.width * kParamsWidth / std::max(name_->getContentSize().width, 1.0f)));
    name_->setPosition(size.width / 2, heightAt(kNameBand));
    addChild(name_, 1);

    const auto& params = model->getParams();
    const float top = heightAt(kParamsTop);
    const float step = (top - heightAt(kParamsBottom)) / static_cast<float>(params.size());
    ResourceManager* resources = ResourceManager::getInstance();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const auto& param = *params[i];
        auto* label = engine::Label::create(
            resources->getString(param.name.c_str()) + " " + paramText(param.current, param.upped),
            font);
        label->setColor(kParamColour);
        // A long line, or many of them, shrink to the panel rather than spill over it.
        const engine::Size text = label->getContentSize();
        if (text.width > 0 && text.height > 0) {
            label->setScale(std::max(kLeastParamScale,
                                     std::min({kParamScale, size.width * kParamsWidth / text.width,
                                               step * kLineFill / text.height})));
        }
        label->setPosition(size.width / 2, top - step * (static_cast<float>(i) + 0.5f));
        addChild(label, 1);
        params_.push_back(label);
    }
}

void LabItemView::remove() {
    removeFromParent();
}
