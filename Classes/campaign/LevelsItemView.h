// One stage's tile in the stage window: number, stars, rewards and cost, or a lock with what
// opens the stage.
#pragma once

#include <string>

#include "engine/ui/XTLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class IOnClickListener;
class LevelsItemModel;

// Built from its model (borrowed, read once). Make it with engine::makeAutoreleased and add it
// to its window. A touch that begins on it is its own.
class LevelsItemView : public engine::XTLayer {
public:
    // The rewards row keeps this far in from the tile's sides, clear of the tile's frame.
    static constexpr float kRowInset = 8;

    explicit LevelsItemView(LevelsItemModel* model);

    int getId() const { return id_; }
    // Told with this tile when it is tapped (not owned; null for none).
    void setClickListener(IOnClickListener* listener) { listener_ = listener; }
    // The short form of an amount: 250, 1.5K, 25K.
    static std::string filterNumber(float number);

    void xtTapGesture(engine::Vec2 position) override;

    engine::Sprite* getBackground() const { return background_; }
    engine::Label* getStageLabel() const { return stageLabel_; }
    // Each null on a locked tile; the stars also for a count outside 0 to 3.
    engine::Sprite* getStars() const { return stars_; }
    engine::Label* getExpLabel() const { return expLabel_; }
    engine::Label* getGoldLabel() const { return goldLabel_; }
    engine::Label* getCostLabel() const { return costLabel_; }
    // Null on an open tile.
    engine::Sprite* getLock() const { return lock_; }

private:
    void addRewards(const LevelsItemModel& model);
    // One row at height `y`: the caption at the left; at the right the amount in `font`, the
    // icon of `iconKey` (handed back through `icon` when given) and the text `after`. Returns
    // the amount's label.
    engine::Label* addRow(const std::string& caption, float y, const std::string& amount,
                          const std::string& font, const char* iconKey, const std::string& after,
                          engine::Sprite** icon);

    int id_;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Label* stageLabel_ = nullptr;
    engine::Sprite* stars_ = nullptr;
    IOnClickListener* listener_ = nullptr;
    engine::Label* expLabel_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* costLabel_ = nullptr;
    engine::Sprite* goldIcon_ = nullptr;
    engine::Sprite* expIcon_ = nullptr;
    engine::Sprite* lock_ = nullptr;
};
