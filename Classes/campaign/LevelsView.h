// The stage window: a group's stages as tiles in rows of five.
#pragma once

#include <vector>

#include "ui/WindowView.h"

class LevelsItemModel;
class LevelsItemView;

// Goes on `layer` when made; make it with engine::makeAutoreleased. Lives until remove().
class LevelsView : public WindowView {
public:
    static constexpr int kColumns = 5;
    static constexpr float kHorizontalGap = 10;
    static constexpr float kVerticalGap = 20;
    static constexpr int kTileZ = 3;

    explicit LevelsView(engine::Layer* layer);

    // A tile per model (borrowed, read once), in order.
    void setLevels(const std::vector<LevelsItemModel*>& levels);
    // Passes the listener to every tile made so far: call after setLevels.
    void setOnItemClickListener(IOnClickListener* listener);
    // Off while a question stands over the window: neither the window nor its tiles take
    // touches then.
    void setTouchesEnabled(bool enabled);
    void remove() override;
    // False: the back key leaves the campaign map, stage window and all.
    bool onBackKey() override { return false; }

    const std::vector<LevelsItemView*>& getItemViews() const { return items_; }

private:
    std::vector<LevelsItemView*> items_;
};
