// The model player of the campaign playthrough at its base: what a diligent player does between
// battles, through the game's own operations (the barracks' order, the upgrade windows' timed
// upgrades, the mine's collection, the laboratory's and the shop's purchases, the rally grid).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "CampaignAction.h"
#include "StageOdds.h"
#include "engine/core/Value.h"

// Works on the current profile and the timed jobs at the wall clock's time. Game thread only.
class ModelPlayer {
public:
    // Told of every collection, order, purchase and arrangement (the profile's part is filled
    // in by the teller).
    using Teller = std::function<void(CampaignAction)>;

    ModelPlayer(StageOdds& odds, Teller tell) : odds_(odds), tell_(std::move(tell)) {}

    // What a visit to the base may do.
    struct Visit {
        // The upgrades that shut their building's window start when they take at most this.
        int64_t blockingFor = 0;
        // The session's last minutes: no soldier is ordered while the barracks' next level
        // waits (its upgrade starts only with the queue empty, so that it runs while the player
        // is away).
        bool closing = false;
        // The player leaves: nothing is kept back for training.
        bool leaving = false;
    };

    // The chores of a visit to the base, in this order: the jobs that ended are applied; the
    // mine is emptied when its coin shows; the rally grid's missing soldiers are ordered (the
    // doctrine's kinds, as long as the queue and the gold allow); one of each power the shop
    // offers is bought when none is held; the next levels of the rally point, the barracks,
    // the laboratory, the mine and the shop, in that order, each when its condition holds and
    // the gold allows (those that shut their building's window while they run, all but the
    // mine's, when the visit allows them; one that waits, for its moment or for the gold,
    // keeps its price from those after it);
    // the laboratory's improvements, the cheapest first. Purchases after the soldiers keep back
    // the gold to train half the grid again.
    void tendBase(const Visit& visit);

    // Every cell of the rally grid holds a soldier, or no soldier is on its way.
    bool isArmyReady() const;
    // Whether a soldier is in the barracks' queue.
    bool isTraining() const;
    // Stands the soldiers on the rally grid as the forecast likes best against the stage, of
    // the doctrine's arrangements (nothing moves while the rally point is being upgraded).
    void arrangeFor(const std::string& stage);
    // The forecast of the rally grid as it stands against the stage.
    Odds forecast(const std::string& stage);
    // The rally grid's army, as the battle reads it.
    engine::RefPtr<engine::Dictionary> army() const;
    // The rally grid's columns and rows.
    int columns() const;
    int rows() const;
    // The gold the training of lost soldiers costs, per soldier, for the army as it stands.
    double trainingPricePerSoldier() const;

private:
    void orderSoldiers();
    void buyPowers(int reserve);
    void buyImprovements(int reserve);
    // The kind's next level's condition holds, the gold covers its cost and the reserve, and
    // no upgrade of the kind runs.
    bool canUpgrade(int buildType, int reserve) const;
    // Starts the timed upgrade of the kind when it can be upgraded and its building is idle.
    void upgrade(int buildType, int reserve);
    // The gold to train half the grid's cells again with the doctrine's kinds.
    int reserve() const;

    void tell(CampaignAction::Kind kind, int id, int to = 0, int amount = 0) const;

    StageOdds& odds_;
    Teller tell_;
};
