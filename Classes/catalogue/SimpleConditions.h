// The kinds of a condition text's items: each tests one fact of the player's progress against a
// number n.
#pragma once

#include <memory>
#include <string>

#include "catalogue/Condition.h"

// A condition of one kind and one number, as one item of a condition text gives it.
class SimpleCondition : public Condition {
public:
    int getNumber() const { return number_; }
    // The kind's localised need with n filled in, unless the progress accepts.
    std::vector<std::string> getUnmetNeeds(const IPlayerProgress* progress) const override;

protected:
    // The string key of the kind's need, whose "{1}" stands for n.
    virtual const char* getNeedKey() const = 0;
    explicit SimpleCondition(int number) : number_(number) {}
    // n of an item such as "level:5": the leading decimal digits of the text after its last
    // colon, 0 when there are none (so "level" alone gives 0).
    static int parseNumber(const std::string& token);

private:
    int number_;
};

// Gives a kind its parse(token): the kind built with n of the item.
template <class Kind>
class NumberedCondition : public SimpleCondition {
public:
    static std::unique_ptr<Kind> parse(const std::string& token) {
        return std::make_unique<Kind>(parseNumber(token));
    }

protected:
    using SimpleCondition::SimpleCondition;
};

// "level": the player's level is at least n.
class LevelCondition : public NumberedCondition<LevelCondition> {
public:
    explicit LevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;
    // The localised "condition_level_error", without the number.
    std::string getErrorString() const override;

protected:
    const char* getNeedKey() const override;
};

// "game_level": the stage with id n has been won.
class GameLevelCondition : public NumberedCondition<GameLevelCondition> {
public:
    explicit GameLevelCondition(int stageId) : NumberedCondition(stageId) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "mine_level": the mine's level id is at least n.
class MineLevelCondition : public NumberedCondition<MineLevelCondition> {
public:
    explicit MineLevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "barracks_level": the barracks' level id is at least n.
class BarrackLevelCondition : public NumberedCondition<BarrackLevelCondition> {
public:
    explicit BarrackLevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;
    // The localised "condition_barracks_error" followed directly by n.
    std::string getErrorString() const override;

protected:
    const char* getNeedKey() const override;
};

// "unit_id": the barracks may train the unit kind n.
class UnitIdCondition : public NumberedCondition<UnitIdCondition> {
public:
    explicit UnitIdCondition(int unitId) : NumberedCondition(unitId) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "power_id": the player holds the power with id n.
class PowerIdCondition : public NumberedCondition<PowerIdCondition> {
public:
    explicit PowerIdCondition(int powerId) : NumberedCondition(powerId) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "rally_level": the rally point's level id is at least n.
class RallyLevelCondition : public NumberedCondition<RallyLevelCondition> {
public:
    explicit RallyLevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "lab_level": the laboratory's level id is at least n.
class LabLevelCondition : public NumberedCondition<LabLevelCondition> {
public:
    explicit LabLevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "shop_level": the shop's level id is at least n.
class ShopLevelCondition : public NumberedCondition<ShopLevelCondition> {
public:
    explicit ShopLevelCondition(int level) : NumberedCondition(level) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};

// "game_level_group": the stage group n has been opened.
class GameLevelGroupCondition : public NumberedCondition<GameLevelGroupCondition> {
public:
    explicit GameLevelGroupCondition(int groupId) : NumberedCondition(groupId) {}
    bool accept(const IPlayerProgress* progress) const override;

protected:
    const char* getNeedKey() const override;
};
