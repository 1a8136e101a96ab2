// The base of the modal windows: a centred background, a title plate with a title, a close button.
#pragma once

#include <string>

#include "engine/ui/XTLayer.h"
#include "ui/IBackKeyTarget.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine
class IOnClickListener;
class SoundMenuItem;

// A window added to a scene's layer at z-order 100 when it is made (make it with
// engine::makeAutoreleased: the layer then holds it). Its size is its background's, centred on
// the visible screen. It is modal: touches go topmost first, so a touch that begins inside it
// reaches its own buttons, lists and widgets (drawn over it) and then the window, which keeps it
// from everything below, windows and buttons alike. The back key closes it as its close button
// would. It lives until remove().
class WindowView : public engine::XTLayer, public IBackKeyTarget {
public:
    static constexpr int kZOrder = 100;
    // The height the status bar takes at the top of the base and the campaign map.
    static constexpr float kStatusBarRoom = 64;

    explicit WindowView(engine::Layer* parent);

    // The background from a texture key of the current screen, or from an image file.
    void setBackgroundImage(const std::string& key);
    void setBackgroundImageAbsolutePath(const std::string& path);
    // The title plate, centred at the top of the background.
    void setTitleBackgroundImage(const std::string& key);
    void setTitleBackgroundImageAbsolutePath(const std::string& path);
    // The title on the plate; the first call creates the label.
    void setTitle(const std::string& text);
    // The close button (one picture for both states) at the top-right corner, level with the
    // title plate when there is one.
    void setCloseImage(const std::string& key);
    void setCloseImageAbsolutePath(const std::string& path);
    // Moves the window down, when it reaches higher, so that its title plate and close button
    // stay below the top kStatusBarRoom points of the screen, where the base and the campaign
    // map show the player's gold and diamonds: a window that spends them leaves them in view.
    // Its close button moves into its corner, clear of the buttons down the screen's right edge.
    void keepBelowStatusBar();
    // Told instead of closing when the window is asked to close (not owned; null for none).
    void setCloseClickListener(IOnClickListener* listener) { closeListener_ = listener; }

    // Does nothing while a tutorial runs; otherwise tells the close listener, or, without one,
    // removes a window that has a close button.
    void close(void* sender);
    // Removes the window's children and takes it off its layer.
    virtual void remove();
    // close(); a window with neither close button nor close listener leaves the key below.
    bool onBackKey() override;

    engine::Layer* getParentLayer() const { return parent_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getTitleBackground() const { return titleBackground_; }
    engine::Label* getTitleLabel() const { return title_; }
    SoundMenuItem* getCloseButton() const { return closeButton_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }

private:
    void setBackground(engine::Sprite* background);
    void setTitleBackground(engine::Sprite* plate);
    void setCloseButton(engine::Sprite* normal, engine::Sprite* selected);
    // Puts the plate, the title and the close button where the background says.
    void layOut();
    engine::Vec2 closeMenuPosition() const;

    engine::Layer* parent_;
    IOnClickListener* closeListener_ = nullptr;
    // Children of the window, kept by the node tree.
    engine::Sprite* background_ = nullptr;
    engine::Sprite* titleBackground_ = nullptr;
    SoundMenuItem* closeButton_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    // The close button stands inside the window's top-right corner rather than on it.
    bool closeInside_ = false;
};
