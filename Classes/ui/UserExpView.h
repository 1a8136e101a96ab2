// The player's level and experience in the status bar.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ProgressBar;

// Added to the base layer at z-order 2: the level on a badge and the experience on a bar filled
// by the share of the level's needed experience gathered. At the last level (nothing needed) the
// bar is full.
class UserExpView : public engine::Layer {
public:
    static constexpr int kZOrder = 2;

    explicit UserExpView(engine::Layer* layer);

    // The profile's experience listener: re-reads the labels from the profile and fills the bar
    // by `exp` of `needed`.
    void changeUserExp(int exp, int level, int needed);
    void update(float dt) override;
    void remove();

    // Percent of the bar: 100 / needed * exp, full when nothing is needed.
    static float fillPercent(int exp, int needed);

    engine::Label* getLevelLabel() const { return levelLabel_; }
    engine::Label* getExpLabel() const { return expLabel_; }
    engine::Sprite* getBadge() const { return badge_; }
    ProgressBar* getProgressBar() const { return bar_.get(); }

private:
    void showProfile();

    engine::Layer* parent_;
    // Children, kept by the node tree.
    engine::Label* expLabel_;
    engine::Label* levelLabel_;
    engine::Sprite* badge_;
    engine::RefPtr<ProgressBar> bar_;
};
