// The gold mine: earns gold by the hour up to its level's limit, shows its coin when gold is
// due, collects on a tap, and opens its upgrade and information windows.
#pragma once

#include <cstdint>

#include "buildings/MappesControllers.h"
#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class Mine;
class MineBuildView;
class MineInformationView;
class MineUpgradeView;

// Made by the base strip's builder on the base layer (borrowed). Owns its listeners and holds
// its view (the strip shows it); the windows it opens are nodes of the layer, which it forgets
// when it removes them. The mine has no window of its own: show() does nothing. Game thread
// only; reads the profile and catalogue afresh on each call.
class MineBuildController : public MappesControllers {
public:
    // Checks for due gold once a second.
    static constexpr float kCheckPeriod = 1.0f;

    explicit MineBuildController(engine::Layer* layer);
    ~MineBuildController() override;

    // Every frame: once a second shows the coin when at least one gold piece is due.
    void update(float dt);
    MineBuildView* getView() const { return view_.get(); }
    // Collects the due gold when the coin shows (the coin and every tap on the mine call it).
    IOnClickListener* getOnCoinClickListener() { return &coinListener_; }
    // Reads the level record of the profile's mine level again (after an upgrade).
    void updateMine();

    void showUpgrade() override;
    void showInfo() override;

    // The record the mine works by: its current level, or, for a level id the catalogue lacks,
    // its last level; null when the catalogue has no mine level at all.
    const Mine* getMine() const { return mine_; }
    int64_t getStartTime() const { return startTime_; }
    MineUpgradeView* getUpgradeView() const { return upgradeView_; }
    MineInformationView* getInformationView() const { return informationView_; }

    // Gold due at `now` from a start time at the level's hourly rate, never below 0 (a wall
    // clock set back makes nothing due). Not limited by the level's storage.
    static float dueCoins(const Mine& mine, int64_t startTime, int64_t now);
    // The whole gold a collection at `now` gives: the due gold up to the storage limit.
    static int collectableCoins(const Mine& mine, int64_t startTime, int64_t now);
    // Collects what the mine holds now since `startTime`: its clock restarts in the profile and
    // the gold and the level's experience go to the player. Returns the gold; nothing changes
    // when none is due.
    static int collectDue(const Mine& mine, int64_t startTime);

private:
    class OnCoinClickListener : public IOnClickListener {
    public:
        explicit OnCoinClickListener(MineBuildController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        MineBuildController* owner_;
    };
    // The upgrade window's timed upgrade; given the next level's Mine record.
    class UpgradeClickListener : public IOnClickListener {
    public:
        explicit UpgradeClickListener(MineBuildController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        MineBuildController* owner_;
    };
    // The upgrade window's instant upgrade for diamonds; given the next level's Mine record.
    class InstantClickListener : public IOnClickListener {
    public:
        explicit InstantClickListener(MineBuildController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        MineBuildController* owner_;
    };
    // Closes whichever of the two windows is open.
    class CloseInfoClickListener : public IOnClickListener {
    public:
        explicit CloseInfoClickListener(MineBuildController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        MineBuildController* owner_;
    };

    void collect();
    void upgrade(const Mine* level);
    void instant(const Mine* level);
    void closeWindows();

    int64_t startTime_ = 0;
    float checkElapsed_ = kCheckPeriod;
    float checkPeriod_ = kCheckPeriod;
    OnCoinClickListener coinListener_{this};
    engine::RefPtr<MineBuildView> view_;
    const Mine* mine_ = nullptr;
    engine::Layer* layer_;
    InstantClickListener instantListener_{this};
    UpgradeClickListener upgradeListener_{this};
    CloseInfoClickListener closeListener_{this};
    MineUpgradeView* upgradeView_ = nullptr;
    MineInformationView* informationView_ = nullptr;
};
