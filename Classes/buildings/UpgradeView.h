// The common upgrade window: the next level's gold price and time, its diamond price, or the
// reason it is locked.
#pragma once

#include <string>

#include "ui/WindowView.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine
class IOnClickListener;
class SoundMenuItem;

// A window on a scene's layer (make it with engine::makeAutoreleased; the layer holds it). It
// starts with only the instant button and the diamond price; setCoinCount() adds the upgrade
// button with the gold price, the time and the watch icon; setErrorNote() replaces prices and
// buttons with a note, after which the window only informs. Building windows derive from it,
// add their picture and rows above the picture background, and pass their next level record to
// the listeners. Listeners are borrowed and must outlive the window.
class UpgradeView : public WindowView {
public:
    static constexpr int kMargin = 25;
    static constexpr int kGap = 10;
    static constexpr int kContentZ = 3;

    explicit UpgradeView(engine::Layer* layer);

    // The gold price: n as written up to 1000, then with a space before the last three digits
    // (1 001); red when the player has less gold. Shows the upgrade button, price, time and
    // watch.
    void setCoinCount(int coins);
    // The upgrade time as whole minutes followed by "M" (59 s shows 0M), or the language's
    // own minute mark.
    void setTimeCount(int seconds);
    // The diamond price, red when the player has fewer diamonds.
    void setDiemondCount(int diamonds);
    // Replaces the buttons and prices by the note; the window can then only be closed.
    void setErrorNote(const std::string& text);

    // Kept only when no tutorial runs: during a tutorial the instant button does nothing.
    void setOnInstantClickListener(IOnClickListener* listener);
    void setOnUpgradeClickListener(IOnClickListener* listener) { upgradeListener_ = listener; }

    // Button callbacks. The base versions do nothing once an error note is shown and otherwise
    // call their listener with no argument; building windows pass their next level record.
    virtual void instantClick(void* sender);
    virtual void updgradeClick(void* sender);

    void remove() override;

    // The gold price shown, as text, for tests; empty until setCoinCount.
    std::string getCoinText() const;
    std::string getDiamondText() const;
    std::string getTimeText() const;
    std::string getNoteText() const;
    bool hasErrorNote() const { return error_; }
    // Null once the note replaced them.
    SoundMenuItem* getInstantButton() const { return instantButton_; }
    SoundMenuItem* getUpgradeButton() const { return upgradeButton_; }
    float getDiamondPrice() const { return diamondPrice_; }

    // The text of a gold price: up to 1000 as written, then "<thousands> <three digits>".
    static std::string priceText(int coins);

protected:
    IOnClickListener* getInstantListener() const { return instantListener_; }
    IOnClickListener* getUpgradeListener() const { return upgradeListener_; }
    // Adds the building picture from an image file, scaled 0.7, centred on the picture
    // background and 10 points above its lower edge.
    void addBuildingPicture(const std::string& path);
    // The point of the first row: right of the picture background, near the window's top.
    engine::Vec2 firstRowPosition() const;

private:
    engine::Label* makePriceLabel(const std::string& text, bool red) const;
    void replaceLabel(engine::Label*& label, const std::string& text, bool red);

    IOnClickListener* instantListener_ = nullptr;
    IOnClickListener* upgradeListener_ = nullptr;
    // Children of the window, kept by the node tree; null once removed.
    SoundMenuItem* instantButton_ = nullptr;
    SoundMenuItem* upgradeButton_ = nullptr;
    engine::Sprite* watch_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* diamondLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Menu* instantMenu_ = nullptr;
    engine::Menu* upgradeMenu_ = nullptr;
    engine::Sprite* noteBackground_ = nullptr;
    engine::Label* noteLabel_ = nullptr;
    engine::Sprite* buildingsBackground_ = nullptr;
    float diamondPrice_ = 0;
    bool error_ = false;
};
