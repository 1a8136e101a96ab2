// The kinds of a condition text's items: each tests one fact of the profile against a number n.
#pragma once

#include <memory>
#include <string>

#include "catalogue/Condition.h"

// A condition of one kind and one number, as one item of a condition text gives it.
class SimpleCondition : public Condition {
public:
    int getNumber() const { return number_; }

protected:
    explicit SimpleCondition(int number) : number_(number) {}
    // n of an item such as "level:5": the leading decimal digits of the text after its last
    // colon, 0 when there are none (so "level" alone gives 0).
    static int parseNumber(const std::string& token);

private:
    int number_;
};

// "level": the player's level is at least n.
class LevelCondition : public SimpleCondition {
public:
    explicit LevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<LevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
    // The localised "condition_level_error", without the number.
    std::string getErrorString() const override;
};

// "game_level": the stage with id n has been won.
class GameLevelCondition : public SimpleCondition {
public:
    explicit GameLevelCondition(int stageId) : SimpleCondition(stageId) {}
    static std::unique_ptr<GameLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "mine_level": the mine's level id is at least n.
class MineLevelCondition : public SimpleCondition {
public:
    explicit MineLevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<MineLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "barracks_level": the barracks' level id is at least n.
class BarrackLevelCondition : public SimpleCondition {
public:
    explicit BarrackLevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<BarrackLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
    // The localised "condition_barracks_error" followed directly by n.
    std::string getErrorString() const override;
};

// "unit_id": the barracks may train the unit kind n.
class UnitIdCondition : public SimpleCondition {
public:
    explicit UnitIdCondition(int unitId) : SimpleCondition(unitId) {}
    static std::unique_ptr<UnitIdCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "power_id": the player holds the power with id n.
class PowerIdCondition : public SimpleCondition {
public:
    explicit PowerIdCondition(int powerId) : SimpleCondition(powerId) {}
    static std::unique_ptr<PowerIdCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "rally_level": the rally point's level id is at least n.
class RallyLevelCondition : public SimpleCondition {
public:
    explicit RallyLevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<RallyLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "lab_level": the laboratory's level id is at least n.
class LabLevelCondition : public SimpleCondition {
public:
    explicit LabLevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<LabLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "shop_level": the shop's level id is at least n.
class ShopLevelCondition : public SimpleCondition {
public:
    explicit ShopLevelCondition(int level) : SimpleCondition(level) {}
    static std::unique_ptr<ShopLevelCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};

// "game_level_group": the stage group n has been opened.
class GameLevelGroupCondition : public SimpleCondition {
public:
    explicit GameLevelGroupCondition(int groupId) : SimpleCondition(groupId) {}
    static std::unique_ptr<GameLevelGroupCondition> parse(const std::string& token);
    bool accept(const Profile* profile) const override;
};
