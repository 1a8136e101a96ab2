// The forecast panel of the deployment window: the chance of victory, the expected stars and
// losses of the arrangement shown, and a bar of the fights done so far.
#pragma once

#include "battle/BattleForecast.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
}  // namespace engine

class BattleForecastView : public engine::Node {
public:
    // Made autoreleased; add it to a layer.
    static BattleForecastView* create();
    BattleForecastView();

    // Shows the tally: the figures over the fights done (the chance of victory with its margin
    // at 95 % confidence), the bar and the count of fights.
    void show(const BattleForecast::Tally& tally);

    const engine::Label* getWinLabel() const { return win_; }
    // The chance's margin at 95 % confidence, in points ("±5").
    const engine::Label* getMarginLabel() const { return margin_; }
    const engine::Label* getStarsLabel() const { return stars_; }
    const engine::Label* getLossesLabel() const { return losses_; }
    const engine::Label* getCountLabel() const { return count_; }
    // The plate under the count, which keeps it readable over the bar's fill.
    const engine::DrawNode* getCountPlate() const { return plate_; }
    // The bar's fill, 0 to 1.
    float getBarFill() const;

private:
    // Centres the chance and its margin in their column.
    void placeWinChance();
    // Sizes the plate under the count to its text.
    void placePlate();

    engine::Label* win_ = nullptr;
    engine::Label* margin_ = nullptr;
    engine::Label* stars_ = nullptr;
    engine::Label* losses_ = nullptr;
    engine::Label* count_ = nullptr;
    engine::DrawNode* plate_ = nullptr;
    engine::Sprite* bar_ = nullptr;
};
