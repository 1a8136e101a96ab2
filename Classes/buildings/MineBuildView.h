// The gold mine on the base strip: its level picture and the coin that shows when gold is due.
#pragma once

#include <string>

#include "buildings/MapBuildView.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine
class IOnClickListener;

// A building view of kind MapBuildConfig::MINE whose picture is "mainmenu/map/<name>.png"
// (name "mine/mine" + level id). Above the picture hangs a coin button, hidden until
// showCoin(); a press on it calls the coin listener (borrowed; may be unset) with the button.
class MineBuildView : public MapBuildView {
public:
    MineBuildView(int type, std::string name);

    int getType() override;
    // Draws the picture of the profile's current mine level, keeping the coin above it.
    void update() override;
    void remove() override;

    void showCoin();
    void hideCoin();
    bool hasCoin() const { return hasCoin_; }
    void setOnCoinClickListener(IOnClickListener* listener) { coinListener_ = listener; }
    // The coin menu's position in the view's points.
    engine::Vec2 getCointPosition() const;
    // The coin button (for tests and tutorials); null once removed.
    engine::MenuItem* getCoinButton() const { return coinButton_; }

    // The coin button's callback.
    virtual void clickCoin(void* sender);

private:
    void createCoin();
    void placeCoin();

    bool hasCoin_ = false;
    IOnClickListener* coinListener_ = nullptr;
    // Children of the view, kept by the node tree.
    engine::Menu* coinMenu_ = nullptr;
    engine::MenuItem* coinButton_ = nullptr;
};
