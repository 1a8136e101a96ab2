// A stage group's mark on the campaign map: a flag on the groups already passed, a pulse on the
// last one open.
#pragma once

#include <string>

#include "engine/ui/XTLayer.h"

namespace engine {
class Sprite;
}
class IOnClickListener;

// Adds itself to `parent` (borrowed) when made; make it with engine::makeAutoreleased. Its touch
// area reaches from the mark's lower-left corner to twice the mark's size up and to the right.
class LevelesMapItemView : public engine::XTLayer {
public:
    // Seconds of one half of the pulse, and its largest scale.
    static constexpr float kPulseSeconds = 0.7f;
    static constexpr float kPulseScale = 1.2f;

    LevelesMapItemView(engine::Layer* parent, int id, const std::string& markPath,
                       const std::string& flagPath, bool hasFlag);

    // Puts the mark's centre on (x, y) of the parent.
    void setPosition(float x, float y);
    int getId() const { return id_; }
    // Told with this item when the mark is tapped (not owned; null for none).
    void setOnClickListener(IOnClickListener* listener) { listener_ = listener; }
    void remove();

    void xtTapGesture(engine::Vec2 position) override;

    engine::Sprite* getMark() const { return mark_; }
    // Null on the last open group.
    engine::Sprite* getFlag() const { return flag_; }

private:
    engine::Layer* parent_;
    int id_;
    IOnClickListener* listener_ = nullptr;
    engine::Sprite* mark_ = nullptr;
    engine::Sprite* flag_ = nullptr;
};
