// A building on the base strip: the picture of its current level, taps, and the bar of its job.
#pragma once

#include <string>

#include "buildings/IMapMenuItem.h"

namespace engine {
class Sprite;
}
class TimeProgressBar;

// Shows "mainmenu/map/<name>.png", anchored as the kind's current level record says; the view's
// size is the picture's. A tap strictly inside the view calls the click listener (not owned) with
// a pointer to the view's building kind. A kind or level id with no level record draws nothing.
class MapBuildView : public IMapMenuItem {
public:
    MapBuildView(int type, std::string name);

    void setOnClickListener(IOnClickListener* listener) override { listener_ = listener; }
    int getType() override { return type_; }
    // Draws the picture again under the current name.
    void update() override;
    void remove() override;
    void setName(std::string name) override { name_ = std::move(name); }
    // Per frame: nothing.
    void update(float dt) override;
    void xtTapGesture(engine::Vec2 position) override;

    // Makes the picture (and, in derived views, what hangs on it).
    virtual void initBuild();

    // Puts a time bar over the building (whole seconds); the bar is added to this view.
    TimeProgressBar* showProgress(float total, float elapsed);
    bool isHasBar() const { return hasBar_; }
    void setHasBar(bool hasBar) { hasBar_ = hasBar; }
    const std::string& getName() const { return name_; }
    // The picture, or null when nothing could be drawn.
    engine::Sprite* getSprite() const { return sprite_; }

protected:
    // Loads the picture of the current name, anchored by the current level record, or nothing.
    void createSprite();

private:
    IOnClickListener* listener_ = nullptr;
    int type_;
    bool hasBar_ = false;
    std::string name_;
    // A child, kept by the node tree.
    engine::Sprite* sprite_ = nullptr;
};
