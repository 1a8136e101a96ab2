// The controller of the laboratory: improvements of units and powers.
#pragma once

#include <memory>

#include "buildings/LabItemModel.h"
#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class Lab;
class LabModel;
class LabUpgradeView;
class LabView;

// Made by the base map on the base layer; opens the building's windows on that layer and owns
// its model and listeners. The windows are nodes of the layer; the controller keeps borrowed
// pointers to them and forgets each when it removes it. The laboratory has no information
// window.
class LabController : public MappesControllers {
public:
    explicit LabController(engine::Layer* layer);
    ~LabController() override;

    // The window of the improvements on offer.
    void show() override;

    // The upgrade window of the next laboratory level.
    void showUpgrade() override;

    // The open improvements window, or null (for tests and tutorials).
    LabView* getLabView() const { return labView_; }
    LabUpgradeView* getUpgradeView() const { return upgradeView_; }

private:
    // A tile was tapped: buys its improvement.
    class OnLabItemClickListener : public IOnClickListener {
    public:
        explicit OnLabItemClickListener(LabController* owner) : owner_(owner) {}
        void onCLick(void* tile) override;

    private:
        LabController* owner_;
    };
    // Closes the laboratory's windows.
    class OnCloseClickListener : public IOnClickListener {
    public:
        explicit OnCloseClickListener(LabController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        LabController* owner_;
    };

    // The upgrade window's timed upgrade; given the next level's Lab record.
    class UpgradeClickListener : public IOnClickListener {
    public:
        explicit UpgradeClickListener(LabController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        LabController* owner_;
    };
    // The upgrade window's instant upgrade for diamonds; given the next level's Lab record.
    class InstantClickListener : public IOnClickListener {
    public:
        explicit InstantClickListener(LabController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        LabController* owner_;
    };

    // Asks whether to buy the tile's improvement, showing its price and numbers; short of gold,
    // says so instead.
    void buy(void* tile);
    // Buys the offer of that id and kind, if it is still offered, and shows what it brought.
    void buyNow(int id, LabItemModel::LabItemType type);
    void close();
    void upgrade(const Lab* level);
    void instant(const Lab* level);

    std::unique_ptr<LabModel> model_;
    engine::Layer* layer_;
    LabView* labView_ = nullptr;
    OnLabItemClickListener itemListener_{this};
    OnCloseClickListener closeListener_{this};
    UpgradeClickListener upgradeListener_{this};
    InstantClickListener instantListener_{this};
    LabUpgradeView* upgradeView_ = nullptr;
};
