// What every building's controller offers the base map: its main, upgrade and information
// windows.
#pragma once

#include "ui/IOnClickListener.h"
#include "ui/IShowHideListener.h"

// The base of the building controllers. The map owns them and deletes them through this class.
// A controller calls the show-hide listener's show() when it opens one of its windows and hide()
// when that window closes, and the builds-need-update listener's onCLick(nullptr) after a change
// that the map must redraw. Both listeners belong to the map and outlive the controller.
class MappesControllers {
public:
    virtual ~MappesControllers() = default;

    // The building's main window; does nothing unless the building has one.
    virtual void show() {}
    // The upgrade window of the building's next level.
    virtual void showUpgrade() {}
    // The information window of the building's current level.
    virtual void showInfo() {}

    void setShowHideListener(IShowHideListener* listener) { showHideListener_ = listener; }
    void setBuildsNeedUpdateListener(IOnClickListener* listener) {
        buildsNeedUpdateListener_ = listener;
    }

protected:
    IShowHideListener* getShowHideListener() const { return showHideListener_; }
    IOnClickListener* getBuildsNeedUpdateListener() const { return buildsNeedUpdateListener_; }
    // Tell the map that a window opened or closed, or that it must redraw; nothing while the
    // listener is unset.
    void windowShown() const {
        if (showHideListener_)
            showHideListener_->show();
    }
    void windowHidden() const {
        if (showHideListener_)
            showHideListener_->hide();
    }
    void redrawMap() const {
        if (buildsNeedUpdateListener_)
            buildsNeedUpdateListener_->onCLick(nullptr);
    }

private:
    IShowHideListener* showHideListener_ = nullptr;
    IOnClickListener* buildsNeedUpdateListener_ = nullptr;
};
