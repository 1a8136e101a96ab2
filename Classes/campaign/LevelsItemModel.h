// One stage of a group as its tile shows it.
#pragma once

#include <string>

// What the stage file and the profile say of one stage when the window opens.
class LevelsItemModel {
public:
    LevelsItemModel(bool locked, int id, int stars, std::string levelPath, float rewardGold,
                    float rewardExp, float needCoins)
        : locked_(locked),
          id_(id),
          stars_(stars),
          levelPath_(std::move(levelPath)),
          rewardGold_(rewardGold),
          rewardExp_(rewardExp),
          needCoins_(needCoins) {}

    // The stage's condition does not hold.
    bool isLock() const { return locked_; }
    int getId() const { return id_; }
    // The best stars earned, 0 when never won.
    int getStars() const { return stars_; }
    void setStars(int stars) { stars_ = stars; }
    const std::string& getLevelPath() const { return levelPath_; }
    float getRewardGold() const { return rewardGold_; }
    float getRewardExp() const { return rewardExp_; }
    float getNeedCoins() const { return needCoins_; }
    // What a locked stage still needs, one line each ("Requires stage 3 won").
    const std::string& getLockNote() const { return lockNote_; }
    void setLockNote(std::string note) { lockNote_ = std::move(note); }

private:
    bool locked_;
    int id_;
    int stars_;
    std::string levelPath_;
    float rewardGold_;
    float rewardExp_;
    float needCoins_;
    std::string lockNote_;
};
