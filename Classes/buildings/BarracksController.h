// The controller of the barracks: the units window with its training queue.
#pragma once

#include <memory>

#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class Barrack;
class BarrackUnitsView;
class BarracksInformationView;
class BarracksUpgradeView;
class BarracksModal;
class UnitInfo;
class UnitsQueueController;

// Made by the base map on the base layer; opens the building's windows on that layer.
class BarracksController : public MappesControllers {
public:
    explicit BarracksController(engine::Layer* layer);
    ~BarracksController() override;

    // Opens the units window (unless it is open) with the queue, and tells show().
    void show() override;
    // The upgrade window of the next barracks level (unless it is open), and tells show().
    void showUpgrade() override;
    // The information window of the current barracks level (unless it is open), and tells show().
    void showInfo() override;
    // Removes the open windows and tells hide() once; nothing during a tutorial.
    void closeWindows();

    // The open units window, or null.
    BarrackUnitsView* getUnitsView() const { return unitsView_; }
    UnitsQueueController* getUnitsQueueController() const { return unitsQueueController_.get(); }
    BarracksUpgradeView* getUpgradeView() const { return upgradeView_; }
    BarracksInformationView* getInformationView() const { return informationView_; }

private:
    // A tap on a trainable tile: orders that unit.
    class BarrackClickListener : public IOnClickListener {
    public:
        explicit BarrackClickListener(BarracksController* owner) : owner_(owner) {}
        void onCLick(void* unit) override;

    private:
        BarracksController* owner_;
    };
    // The windows' close buttons.
    class CloseInfoClickListener : public IOnClickListener {
    public:
        explicit CloseInfoClickListener(BarracksController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        BarracksController* owner_;
    };

    // The upgrade window's timed upgrade; given the next level's Barrack record.
    class UpgradeClickListener : public IOnClickListener {
    public:
        explicit UpgradeClickListener(BarracksController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        BarracksController* owner_;
    };
    // The upgrade window's instant upgrade for diamonds; given the next level's Barrack record.
    class InstantClickListener : public IOnClickListener {
    public:
        explicit InstantClickListener(BarracksController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        BarracksController* owner_;
    };

    void upgrade(const Barrack* level);
    void instant(const Barrack* level);
    // Removes the upgrade window and tells hide().
    void closeUpgradeView();

    // Reads the barracks level of the profile; null (and a log line) when it has no record.
    void refreshBarrack();
    // Starts or queues a training of `unit`, if the queue has room and the gold suffices.
    void order(UnitInfo* unit);
    void removeUnitsView();

    std::unique_ptr<BarrackClickListener> barrackClickListener_;
    engine::Layer* layer_;
    // Held by the base layer while open.
    BarrackUnitsView* unitsView_ = nullptr;
    std::unique_ptr<BarracksModal> modal_;
    std::unique_ptr<CloseInfoClickListener> closeInfoClickListener_;
    std::unique_ptr<UnitsQueueController> unitsQueueController_;
    // The catalogue's record of the barracks' current level, or null.
    Barrack* barrack_ = nullptr;
    UpgradeClickListener upgradeListener_{this};
    InstantClickListener instantListener_{this};
    // Held by the base layer while open.
    BarracksUpgradeView* upgradeView_ = nullptr;
    BarracksInformationView* informationView_ = nullptr;
};
