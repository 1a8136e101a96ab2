// One button of the power bar: the power's picture, its energy price and the count held.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Lit (its "on" picture) while selected. Its energy tag turns off, once, when a check a second
// finds the battle energy below its price.
class PowerItemView : public engine::Layer {
public:
    // Seconds between two energy checks.
    static constexpr float kCheckInterval = 1.0f;

    // An item of the Power::PowerType added to `layer` (borrowed), its pictures given by
    // texture keys.
    static PowerItemView* create(engine::Node* layer, const std::string& onImage,
                                 const std::string& offImage, int type, int priceEnergy);

    // Lit, or idle with its count shown afresh.
    void setEnable(bool enabled);
    bool isEnable() const { return enabled_; }
    int getType() const { return type_; }
    // The count the profile holds of the type, asked afresh.
    int getCount() const;
    // Called with the item's type when its button is pressed.
    void setOnClickListener(std::function<void(int type)> listener) {
        listener_ = std::move(listener);
    }
    void click();
    void remove();
    // The energy check.
    void updateEnergy();
    bool isEnergyShort() const;
    engine::MenuItemSprite* getButton() const { return button_; }
    // The button's place on the screen, in design points.
    engine::Rect getButtonRect() const;

private:
    engine::Sprite* buttonImage(const std::string& key) const;

    engine::Node* layer_ = nullptr;
    engine::MenuItemSprite* button_ = nullptr;
    engine::Sprite* energyOn_ = nullptr;
    engine::Sprite* energyOff_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    bool enabled_ = false;
    int priceEnergy_ = 0;
    int type_ = 0;
    std::function<void(int)> listener_;
    std::string onImage_;
    std::string offImage_;
};
