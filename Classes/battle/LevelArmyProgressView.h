// One army's health bar at the top of the battle screen.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

class LevelArmyProgressView : public engine::Layer {
public:
    // LOST shows the share of health lost (the player's bar), REMAINING the share left.
    enum ORIENTATION { LOST = 0, REMAINING = 1 };

    // A bar of the two pictures (texture keys) added to the layer.
    static LevelArmyProgressView* create(engine::Node* layer, const char* backgroundKey,
                                         const char* barKey, ORIENTATION orientation);

    // Builds the bar once, from the two pictures (texture keys), and takes their size.
    void setProgressBar(const char* backgroundKey, const char* barKey);
    void setOrientation(ORIENTATION orientation);
    // Sets both the maximum and the health.
    void setMax(int max);
    int getMax() const { return max_; }
    int getHealth() const { return health_; }
    void setHealth(float health);
    // A change of the army's health. The per-frame update stays the node's.
    using engine::Node::update;
    void update(int delta);
    // A reinforcement raises both health and maximum.
    void addHealth(int n);
    void remove() { removeFromParent(); }
    float getPercentage() const { return bar_->getPercentage(); }

private:
    void redraw();

    int health_ = 0;
    int max_ = 0;
    ORIENTATION orientation_ = REMAINING;
    engine::ProgressTimer* bar_ = nullptr;
};
