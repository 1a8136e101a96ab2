// The designers' campaign playthrough: the whole campaign played by the model player, in
// sessions on an injected clock, with the game's own economy and battles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CampaignAction.h"
#include "StageOdds.h"
#include "battle/BattleForecast.h"

struct CampaignOptions {
    // The wall clock at the first session's start, seconds since the epoch.
    int64_t start = 1'700'000'000;
    int sessionsPerDay = 4;
    int sessionMinutes = 20;
    // Seeded fights per stage for the measures taken when it opens.
    int runs = 100;
    // Draws the seeds of the battles the model player fights.
    long seed = 1;
    // The forecast's fights, as the deployment window's.
    int forecastRuns = BattleForecast::kRuns;
    int threads = 4;
    // The playthrough gives up after so many days.
    int maxDays = 60;
    // Told of everything the model player does, when set.
    std::function<void(const CampaignAction&)> onAction;
};

// One stage as the playthrough met it. Hours count from the first session's start.
struct StageRecord {
    std::string path;
    // Negative when it never opened, or was never won.
    double openedAtHours = -1;
    double wonAtHours = -1;
    // Battles fought on the stage until its first win, that one included.
    int attempts = 0;
    // Battles won on it in all, the farming after the first win included.
    int wins = 0;

    // Measured the first time the model player could fight it (its army ready, arranged by the
    // forecast): without powers, and with the powers held then (as without them when it held
    // none); the three-star share the reports give is that of the wins with the powers, as a
    // player chasing stars plays.
    bool measured = false;
    Odds withoutPowers;
    Odds withPowers;
    double forecast = 0;
    // What the player had then.
    int level = 0;
    int columns = 0;
    int rows = 0;
    int soldiers = 0;
    // Powers held.
    int powers = 0;
    // The soldiers on the rally grid as it was arranged: unit kind, column and row.
    std::vector<Profile::ProfileUnitGrid> army;
};

// A building level reached.
struct BuildingRecord {
    int buildType = 0;
    int level = 0;
    double atHours = 0;
};

struct CampaignResult {
    // The last stage was won before the playthrough gave up.
    bool finished = false;
    // From the first session's start to the last stage's first win (or to the end given up).
    double days = 0;
    // Time in sessions.
    double playHours = 0;
    // The share of session time with nothing to do.
    double waitingShare = 0;
    int battles = 0;
    int finalLevel = 0;
    int diamondsEarned = 0;
    int sessionsPerDay = 0;
    int sessionMinutes = 0;
    std::vector<StageRecord> stages;
    std::vector<BuildingRecord> buildings;
};

// Plays from the shipped starting profile, its tutorials taken as done. Needs the catalogue and a
// scratch writable folder (the model's profile is saved there); installs its own clock while it
// plays and leaves the singletons it used destroyed.
CampaignResult playCampaign(const CampaignOptions& options);
