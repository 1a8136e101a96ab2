// Which menu opens over a tapped building, which of its buttons work, and how a tutorial narrows
// it down to the button it teaches.
#pragma once

#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"

class BuildMenuProgressView;
class BuildMenuView;
class MapBuildsController;

// At most one menu is open: the building menu, or the progress menu while the building's job
// shows a bar. The five listeners (not owned) are the map controller's; the buttons only report
// to them.
class BuildMenuController {
public:
    explicit BuildMenuController(MapBuildsController* builds);
    ~BuildMenuController();
    BuildMenuController(const BuildMenuController&) = delete;
    BuildMenuController& operator=(const BuildMenuController&) = delete;

    // onCLick(pointer to a building kind, open): open is true for a tap on the building, false
    // for a tap on its bar.
    IOnClickListener* getBuildClickListener() { return &buildingsClickListener_; }
    void setUpgradeClickListener(IOnClickListener* listener) { upgradeListener_ = listener; }
    void setInformationClickListener(IOnClickListener* listener) {
        informationListener_ = listener;
    }
    void setEndProgressClickListener(IOnClickListener* listener) { endListener_ = listener; }
    void setInstantProgressClickListener(IOnClickListener* listener) {
        instantListener_ = listener;
    }
    void setContentClickListener(IOnClickListener* listener) { contentListener_ = listener; }

    void closeMenu();
    // Whether the catalogue has a next level for the kind.
    static bool checkHasUpgrading(int buildType);

    BuildMenuView* getBuildMenu() const { return buildMenu_.get(); }
    BuildMenuProgressView* getProgressMenu() const { return progressMenu_.get(); }

private:
    class BuildingsClickListener : public IOnClickListener {
    public:
        explicit BuildingsClickListener(BuildMenuController* owner) : owner_(owner) {}
        void onCLick(void*) override {}
        void onCLick(void* type, bool open) override;

    private:
        BuildMenuController* owner_;
    };

    class CloseClickListener : public IOnClickListener {
    public:
        explicit CloseClickListener(BuildMenuController* owner) : owner_(owner) {}
        void onCLick(void*) override { owner_->closeMenu(); }

    private:
        BuildMenuController* owner_;
    };

    void open(int type, bool open);
    static void advanceTutorial();
    void openBuildMenu(int type);
    void openProgressMenu(int type);

    IOnClickListener* upgradeListener_ = nullptr;
    IOnClickListener* informationListener_ = nullptr;
    IOnClickListener* endListener_ = nullptr;
    IOnClickListener* instantListener_ = nullptr;
    IOnClickListener* contentListener_ = nullptr;
    BuildingsClickListener buildingsClickListener_{this};
    MapBuildsController* builds_;
    engine::RefPtr<BuildMenuView> buildMenu_;
    engine::RefPtr<BuildMenuProgressView> progressMenu_;
    CloseClickListener closeListener_{this};
};
