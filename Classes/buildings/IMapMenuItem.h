// A building's touchable view on the base strip.
#pragma once

#include <string>

#include "engine/ui/XTLayer.h"

class IOnClickListener;

// The strip holds its views through this interface; the mine's view is one as well. A tap on the
// building calls the click listener with a pointer to the view's building kind.
class IMapMenuItem : public engine::XTLayer {
public:
    virtual void setOnClickListener(IOnClickListener* listener) = 0;
    // The view's MapBuildConfig::BUILD_TYPE.
    virtual int getType() = 0;
    // Draws the picture again under the current name. The per-frame update stays the node's.
    using engine::XTLayer::update;
    virtual void update() = 0;
    // Takes the view off its parent.
    virtual void remove() = 0;
    // The picture's name under "mainmenu/map/", without ".png".
    virtual void setName(std::string name) = 0;
};
