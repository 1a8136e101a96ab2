// The details of one unit kind: its picture and its numbers.
#pragma once

#include <string>

#include "ui/WindowView.h"

class UnitInfo;

// Made with engine::makeAutoreleased on a scene's layer (the layer holds it). While open it takes
// every touch that begins anywhere; its close button removes it.
class BarrackItemInfoView : public WindowView {
public:
    BarrackItemInfoView(engine::Layer* layer, UnitInfo* unit);

    bool onTouchBegan(engine::Touch* touch) override;

private:
    // A label at `left` and its value ending at `right`, on one line at `y`.
    void addRow(const std::string& name, const std::string& value, float left, float right,
                float y);
};
