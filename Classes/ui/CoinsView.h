// The player's gold in the status bar.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Added to the base layer at z-order 2, at half the screen's width; its size is its background's.
// Shows the profile's gold when made and the count given to changeCoins afterwards.
class CoinsView : public engine::Layer {
public:
    static constexpr int kZOrder = 2;

    explicit CoinsView(engine::Layer* layer);

    // The profile's gold listener.
    void changeCoins(int coins);
    void update(float dt) override;
    void remove();

    // Below 1000 plain; from 1000 on the thousands, a space, then the last three digits
    // ("12 045", "1234 567"): only one separator is ever written.
    static std::string formatCoins(int coins);

    engine::Label* getLabel() const { return label_; }
    int getCoins() const { return coins_; }

private:
    engine::Layer* parent_;
    // Children, kept by the node tree.
    engine::Label* label_;
    engine::Sprite* coin_;
    engine::Sprite* background_;
    int coins_ = 0;
};
