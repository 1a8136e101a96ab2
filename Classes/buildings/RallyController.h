// The controller of the rally point: the rally grid.
#pragma once

#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class Rally;
class RallyInformationView;
class RallyUpgradeView;

// Made by the base map on the base layer; opens the building's windows on that layer.
class RallyController : public MappesControllers {
public:
    explicit RallyController(engine::Layer* layer);
    ~RallyController() override;

    // The upgrade window of the next rally level, and tells show().
    void showUpgrade() override;
    // The information window of the current rally level, and tells show().
    void showInfo() override;
    // Removes every open rally window and tells hide().
    void close();

    RallyUpgradeView* getUpgradeView() const { return upgradeView_; }
    RallyInformationView* getInformationView() const { return informationView_; }

private:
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

    void upgrade(const Rally* level);
    void instant(const Rally* level);

    engine::Layer* layer_;
    UpgradeClickListener upgradeListener_{this};
    InstantClickListener instantListener_{this};
    OnCloseClickListener closeListener_{this};
    // Held by the base layer while open.
    RallyUpgradeView* upgradeView_ = nullptr;
    RallyInformationView* informationView_ = nullptr;
};
