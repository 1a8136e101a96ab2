// The controller of the rally point: the rally grid and its upgrade and information windows.
#pragma once

#include <memory>
#include <vector>

#include "buildings/IOnTouchListener.h"
#include "buildings/IRallyGridListener.h"
#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class Rally;
class RallyInformationView;
class RallyModel;
class RallyUpgradeView;
class RallyView;

// Made by the base map on the base layer; opens the building's windows on that layer. The rally
// window shows the soldiers owned; "deploy" writes where they stand to the profile as the army.
class RallyController : public MappesControllers {
public:
    explicit RallyController(engine::Layer* layer);
    ~RallyController() override;

    // Tells show() and opens the rally window with the soldiers owned, the saved grid applied.
    void show() override;
    // The upgrade window of the next rally level, and tells show().
    void showUpgrade() override;
    // The information window of the current rally level, and tells show().
    void showInfo() override;
    // Removes every open rally window and tells hide().
    void close();
    // Writes the grid to the profile and closes (refused at tutorial 3's step 3).
    void deploy();

    // The open rally window, or null.
    RallyView* getRallyView() const { return rallyView_; }
    RallyUpgradeView* getUpgradeView() const { return upgradeView_; }
    RallyInformationView* getInformationView() const { return informationView_; }

private:
    // A touch began on a list row: picks its soldier up.
    class OnRallyItemTouchListener : public IOnTouchListener {
    public:
        explicit OnRallyItemTouchListener(RallyController* owner) : owner_(owner) {}
        void touch(void* item) override;
        void move(void*) override {}
        void end(void*) override {}

    private:
        RallyController* owner_;
    };
    // A touch began on a soldier on the grid: picks it up.
    class OnRallyGridListener : public IRallyGridListener {
    public:
        explicit OnRallyGridListener(RallyController* owner) : owner_(owner) {}
        void touch(RallyModel* model) override;

    private:
        RallyController* owner_;
    };
    // The upgrade window's timed upgrade; given the next level's Rally record.
    class UpgradeClickListener : public IOnClickListener {
    public:
        explicit UpgradeClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        RallyController* owner_;
    };
    // The upgrade window's instant upgrade for diamonds; given the next level's Rally record.
    class InstantClickListener : public IOnClickListener {
    public:
        explicit InstantClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        RallyController* owner_;
    };
    // The windows' close buttons: closes every rally window.
    class OnCloseClickListener : public IOnClickListener {
    public:
        explicit OnCloseClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void*) override { owner_->close(); }

    private:
        RallyController* owner_;
    };
    // The rally window's deploy button.
    class OnDeployClickListener : public IOnClickListener {
    public:
        explicit OnDeployClickListener(RallyController* owner) : owner_(owner) {}
        void onCLick(void*) override { owner_->deploy(); }

    private:
        RallyController* owner_;
    };

    void upgrade(const Rally* level);
    void instant(const Rally* level);
    // A soldier let go over the list leaves the profile's grid: exactly its own entry.
    static void removeFromGrid(const RallyModel& model);

    // Held by the base layer while open.
    RallyView* rallyView_ = nullptr;
    engine::Layer* layer_;
    // The soldiers of the open rally window.
    std::vector<std::unique_ptr<RallyModel>> models_;
    OnRallyItemTouchListener itemTouchListener_{this};
    OnRallyGridListener gridListener_{this};
    UpgradeClickListener upgradeListener_{this};
    InstantClickListener instantListener_{this};
    OnCloseClickListener closeListener_{this};
    OnDeployClickListener deployListener_{this};
    // Held by the base layer while open.
    RallyUpgradeView* upgradeView_ = nullptr;
    RallyInformationView* informationView_ = nullptr;
};
