// The record of one kind of soldier.
#pragma once

#include <memory>
#include <string>

#include "catalogue/BulletInfo.h"
#include "catalogue/Condition.h"
#include "engine/core/Numbers.h"
#include "engine/core/Value.h"

class UnitConfig;

// Combat values, speeds, training time and price, unlock condition and bullet of a unit kind.
// The catalogue keeps one per entry of "game_units.plist"; the battle builds one per soldier.
class UnitInfo {
public:
    // A record with the defaults: range 3, attack animation 1 s, training 10 s for 10 gold.
    UnitInfo() = default;
    // Takes the battle values of a unit dictionary (id, health, damage, ability, range, name,
    // protection, type, minimal range, post id, speeds, attack animation speed); the other
    // fields keep their defaults.
    explicit UnitInfo(const UnitConfig* config);
    UnitInfo(const UnitInfo&) = delete;
    UnitInfo& operator=(const UnitInfo&) = delete;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    // Which owned soldier of this kind the record stands for; 0 in the catalogue.
    int getPostId() const { return postId_; }
    void setPostId(int postId) { postId_ = postId; }
    float getHealth() const { return health_; }
    void setHealth(float health) { health_ = health; }
    float getMaxHealth() const { return maxHealth_; }
    void setMaxHealth(float health) { maxHealth_ = health; }
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    // Seconds between two hits.
    float getAbility() const { return ability_; }
    void setAbility(float ability) { ability_ = ability; }
    float getDefence() const { return defence_; }
    void setDefence(float defence) { defence_ = defence; }
    // Attack range, map pixels.
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    int getMinimalRange() const { return engine::truncatedInt(minimalRange_); }
    void setMinimalRange(int range) { minimalRange_ = static_cast<float>(range); }
    // Seconds of one attack animation cycle.
    float getAnimationAttackSpeed() const { return animationAttackSpeed_; }
    void setAnimationAttackSpeed(float speed) { animationAttackSpeed_ = speed; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    // Seconds to train one soldier.
    int getTrainingTime() const { return trainingTime_; }
    void setTrainingTime(int seconds) { trainingTime_ = seconds; }
    // Gold to train one soldier.
    float getTrainingPrice() const { return trainingPrice_; }
    void setTrainingPrice(float price) { trainingPrice_ = price; }
    // Speed factors, metres per second.
    float getSpeedX() const { return speedX_; }
    void setSpeedX(float speed) { speedX_ = speed; }
    float getSpeedY() const { return speedY_; }
    void setSpeedY(float speed) { speedY_ = speed; }
    // The kind's name, also the stem of its picture and sound files.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The behaviour the battle builds: "melee", "range", "bullet" or "medic".
    const std::string& getType() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    // The unlock condition, or null. The record owns it.
    Condition* getCondition() const { return condition_.get(); }
    void setCondition(std::unique_ptr<Condition> condition) { condition_ = std::move(condition); }
    // The bullet of a kind that shoots, or null. The record owns it.
    BulletInfo* getBulletInfo() const { return bullet_.get(); }
    void setBulletInfo(std::unique_ptr<BulletInfo> bullet) { bullet_ = std::move(bullet); }

    // A new unit dictionary of the battle values (autoreleased), which UnitConfig reads back to
    // the same values; "protect" is not written, "bullet" only when there is a bullet.
    engine::Dictionary* createUnitDict() const;

    // The catalogue's price of the kind.
    float price = 0.0f;
    // The kind is listed by GameManager::getShopUnits.
    bool shops = false;

private:
    int id_ = 0;
    int postId_ = 0;
    float health_ = 0.0f;
    float maxHealth_ = 0.0f;
    float damage_ = 0.0f;
    float ability_ = 0.0f;
    float defence_ = 0.0f;
    float range_ = 3.0f;
    float minimalRange_ = 0.0f;
    float animationAttackSpeed_ = 1.0f;
    int count_ = 0;
    int trainingTime_ = 10;
    float trainingPrice_ = 10.0f;
    float speedX_ = 0.0f;
    float speedY_ = 0.0f;
    std::string name_;
    std::string type_;
    std::unique_ptr<Condition> condition_;
    std::unique_ptr<BulletInfo> bullet_;
};
