// A flag planted on the field for a while by the flag power.
#pragma once

#include <memory>
#include <string>

#include "powers/IPowerEffect.h"
#include "powers/IPowerSprite.h"

class IPowerStage;

class FlagView : public IPowerEffect {
public:
    // Plants the flag's picture (its foot on the point, field points) on the stage's field, so
    // that flags lower on the field are drawn in front; it stands `duration` battle seconds.
    FlagView(IPowerStage& stage, const std::string& name, float duration, float x, float y);

    void update(float dt) override;
    bool isRemoved() const override { return finished_; }
    // Takes the flag off the field.
    void remove() { sprite_.reset(); }

private:
    bool finished_ = false;
    float elapsed_ = 0;
    float duration_;
    std::unique_ptr<IPowerSprite> sprite_;
};
