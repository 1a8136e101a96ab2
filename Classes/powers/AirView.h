// The aeroplane of one air strike: it crosses the top of the field from left to right at 10
// points a frame and drops bombs on the aim point while it passes over it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Value.h"
#include "powers/IPowerBomb.h"
#include "powers/IPowerEffect.h"
#include "powers/IPowerSprite.h"

class IPowerStage;

// Flying (bombs may drop), finished (past the right edge; bombs still fall), removed (no bomb
// left). Bombs hit what the player's side may hit.
class AirView : public IPowerEffect {
public:
    // Points the aeroplane moves each frame, whatever the frame's length.
    static constexpr float kStep = 10.0f;
    // Where the aeroplane flies: its middle this far below the top of the field, under the
    // health bars, the versus emblem and the buttons across the top of the screen, so that it
    // never hides them.
    static constexpr float kAltitude = 165.0f;

    // The bomb dictionary (retained, may be null: nothing drops) falls on `target`, at most
    // `bulletCount` in flight at once. The stage must outlive the view.
    AirView(const std::string& name, IPowerStage& stage, engine::Dictionary* bombDictionary,
            int bulletCount, engine::Vec2 target);
    ~AirView() override;
    AirView(const AirView&) = delete;
    AirView& operator=(const AirView&) = delete;

    // The bombs' collision filter and world; without them no bomb drops.
    void setPhyzParam(uint16_t category, uint16_t mask, b2World* world);
    void update(float dt) override;
    bool isRemoved() const override { return removed_; }
    // The aeroplane is past the right edge.
    void spriteMoveFinished() { finished_ = true; }
    // Takes the aeroplane off the field and frees the bombs left.
    void remove();

    // The aeroplane's centre, field points.
    engine::Vec2 getPosition() const { return position_; }
    const std::vector<std::unique_ptr<IPowerBomb>>& getBombs() const { return bombs_; }

private:
    void dropBomb();

    IPowerStage& stage_;
    engine::RefPtr<engine::Dictionary> bombDictionary_;
    std::unique_ptr<IPowerSprite> sprite_;
    float width_ = 0;
    float fieldWidth_ = 0;
    engine::Vec2 position_;
    engine::Vec2 target_;
    int bulletCount_ = 0;
    std::vector<std::unique_ptr<IPowerBomb>> bombs_;
    bool finished_ = false;
    bool removed_ = false;
    uint16_t category_ = 0;
    uint16_t mask_ = 0;
    b2World* world_ = nullptr;
};
