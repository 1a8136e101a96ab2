// The small menu over a tapped building: information, upgrade and the building's own window.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/IBackKeyTarget.h"

namespace engine {
class Menu;
}
class IMapMenuItem;
class IOnClickListener;
class SoundMenuItem;

// Added to the building view it hangs on (z-order 2). The three buttons start dimmed; giving a
// button its listener (not owned) lights it, and a button without one does nothing. Each button
// calls its listener with the building view. A touch anywhere else calls the close listener,
// unless a confirmation window is on screen; the menu never keeps such a touch. The back key
// closes it as such a touch would.
class BuildMenuView : public engine::Layer, public IBackKeyTarget {
public:
    static constexpr int kZOrder = 2;
    static constexpr uint8_t kDimmed = 130;
    static constexpr uint8_t kLit = 255;
    static constexpr float kButtonGap = 10;

    explicit BuildMenuView(IMapMenuItem* layer);

    void setUpgradeClickListener(IOnClickListener* listener);
    void setInformationClickListener(IOnClickListener* listener);
    void setContentClickListener(IOnClickListener* listener);
    void setCloseListener(IOnClickListener* listener) { closeListener_ = listener; }
    void remove();

    // The buttons' rectangles in screen points (for the tutorial's highlight).
    engine::Rect getRectOfUpgrade() const;
    engine::Rect getRectOfInfo() const;
    engine::Rect getRectOfContent() const;

    void upgrade(void* sender);
    void info(void* sender);
    void content(void* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onBackKey() override;

    SoundMenuItem* getUpgradeButton() const { return upgradeButton_; }
    SoundMenuItem* getInfoButton() const { return infoButton_; }
    SoundMenuItem* getContentButton() const { return contentButton_; }

private:
    void call(IOnClickListener* listener);

    IOnClickListener* upgradeListener_ = nullptr;
    IOnClickListener* informationListener_ = nullptr;
    IOnClickListener* contentListener_ = nullptr;
    IOnClickListener* closeListener_ = nullptr;
    IMapMenuItem* parent_;
    // Children, kept by the node tree.
    SoundMenuItem* upgradeButton_;
    SoundMenuItem* infoButton_;
    SoundMenuItem* contentButton_;
    engine::Menu* menu_;
};
