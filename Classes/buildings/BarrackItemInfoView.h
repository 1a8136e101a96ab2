// The details of one unit kind: its picture and its numbers.
#pragma once

#include "ui/WindowView.h"

class UnitInfo;

// Made with engine::makeAutoreleased on a scene's layer (the layer holds it). While open it takes
// every touch that begins anywhere; its close button removes it.
class BarrackItemInfoView : public WindowView {
public:
    BarrackItemInfoView(engine::Layer* layer, UnitInfo* unit);

    bool onTouchBegan(engine::Touch* touch) override;
};
