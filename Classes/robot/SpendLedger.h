// Accounts for every change of gold, diamonds and experience from one moment of the player's
// progress to the next: each spend (training, upgrade, purchase, stage cost, instant finish)
// must take exactly its price from the catalogue, once, and each gain (mine, refund, reward,
// gold bought) exactly what the rules give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "robot/Fault.h"
#include "robot/ProfileSnapshot.h"

class SpendLedger {
public:
    // A battle whose outcome was settled in between, as the stage's file prices it.
    struct SettledBattle {
        int cost = 0;
        int rewardGold = 0;
        int rewardExp = 0;
        bool won = false;
    };

    // `now` is the wall clock at the second moment. The catalogue must be loaded.
    SpendLedger(const ProfileSnapshot& before, const ProfileSnapshot& after, int64_t now,
                std::optional<SettledBattle> battle);

    // A spend that took other than its price, or a change of gold, diamonds or experience
    // that nothing seen explains; nothing when the books balance.
    std::optional<Fault> check();

private:
    struct Entry {
        std::string what;
        long long gold = 0;
        long long diamonds = 0;
        long long exp = 0;
    };

    void renamedKinds();
    void unitJobs();
    void unitJobsOfKind(int kind, const std::vector<Training>& before,
                        const std::vector<Training>& after);
    void buildJobs();
    void mine();
    void powers();
    void purchases();
    void settled();
    void levelsGained();
    std::optional<Fault> balance(const char* name, long long before, long long after,
                                 long long Entry::*field) const;
    std::optional<Fault> experience() const;
    void note(std::string what, long long gold, long long diamonds = 0, long long exp = 0);
    std::string entries() const;

    const ProfileSnapshot& before_;
    const ProfileSnapshot& after_;
    int64_t now_;
    std::optional<SettledBattle> battle_;
    // Unit kinds the laboratory improved in between: old kind -> new kind.
    std::vector<std::pair<int, int>> renames_;
    std::vector<Entry> entries_;
    // A job whose recorded price is not the catalogue's.
    std::optional<Fault> wrongPrice_;
};
