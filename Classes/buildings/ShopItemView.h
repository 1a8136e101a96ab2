// One tile of the shop: an offer's picture, name, price or owned count, lock and info button.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine
class IOnClickListener;
class ShopItemModel;
class SoundMenuItem;

// A touchable tile the size of its background plus half the info button each way, origin at its
// lower left. A tap (a touch that ends on it without dragging the list) plays "btn_click" and
// calls the click listener with the tile; the info button opens the offer's information window
// on the running scene's layer, except during a tutorial. The offer is borrowed from the
// ShopModel and must outlive the tile (the window rebuilds its tiles on every reload).
class ShopItemView : public engine::Widget {
public:
    explicit ShopItemView(ShopItemModel* model);

    ShopItemModel* getModel() const { return model_; }
    void setOnClickListener(IOnClickListener* listener) { listener_ = listener; }
    // The name followed by the owned count.
    void showCount();
    // Hides the price and its icon.
    void hidePrice();
    // Shows the padlock, with what unlocks the offer under it, or takes both away. A store tile
    // is locked while its offer is; a warehouse tile while the player owns none of the power.
    void setLocked(bool locked);
    // Takes the tile off its parent.
    void remove();

    const engine::Label* getNameLabel() const { return name_; }
    const engine::Label* getPriceLabel() const { return price_; }
    bool isLocked() const { return lock_ != nullptr; }
    SoundMenuItem* getInfoButton() const { return infoButton_; }

protected:
    void onTouchEvent(TouchEvent event, engine::Touch* touch) override;

private:
    void alignName();
    void openInfo();

    IOnClickListener* listener_ = nullptr;
    ShopItemModel* model_;
    // Children, kept by the node tree.
    engine::Sprite* picture_;
    engine::Label* price_;
    engine::Label* name_;
    engine::Sprite* background_;
    engine::Sprite* lock_ = nullptr;
    engine::Node* lockNote_ = nullptr;
    engine::Sprite* priceIcon_;
    SoundMenuItem* infoButton_;
    engine::Menu* infoMenu_;
};
