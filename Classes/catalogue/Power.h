// One battle power of the catalogue.
#pragma once

#include <memory>
#include <string>

#include "catalogue/Condition.h"
#include "engine/core/Value.h"

// A one-shot battle action bought in the shop with gold and spent in battle with energy.
class Power {
public:
    enum PowerType { NONE = 0, REINFORCEMENTS = 1, FLAG = 2, AIR_STRIKE = 3 };

    Power() = default;
    Power(const Power&) = delete;
    Power& operator=(const Power&) = delete;

    // Texture key of the power's button when idle.
    const std::string& getPowerImage() const { return powerImage_; }
    void setPowerImage(std::string key) { powerImage_ = std::move(key); }
    // Texture key of the button when selected.
    const std::string& getPowerImageSelected() const { return powerImageSelected_; }
    void setPowerImageSelected(std::string key) { powerImageSelected_ = std::move(key); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    // Battle energy spent per use.
    int getPriceEnergy() const { return priceEnergy_; }
    void setPriceEnergy(int energy) { priceEnergy_ = energy; }
    int getPowerType() const { return powerType_; }
    void setPowerType(int type) { powerType_ = type; }
    // The effect's parameters, read by the power's battle controller; retained by the record.
    engine::Dictionary* getDescription() const { return description_.get(); }
    void setDesctiption(engine::Dictionary* description) { description_ = description; }
    // How many the player holds; set by the battle, not by the catalogue.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    int getPlace() const { return place_; }
    void setPlace(int place) { place_ = place; }
    // When the shop offers it (and when the laboratory offers a stronger power), or null.
    Condition* getCondition() const { return condition_.get(); }
    void setCondition(std::unique_ptr<Condition> condition) { condition_ = std::move(condition); }

    // Gold paid for one in the shop.
    float price = 0.0f;
    // The power is sold in the shop.
    bool shop = false;

private:
    std::string powerImage_;
    std::string powerImageSelected_;
    std::string name_;
    int id_ = 0;
    int priceEnergy_ = 0;
    int powerType_ = NONE;
    engine::RefPtr<engine::Dictionary> description_;
    int count_ = 0;
    int place_ = 0;
    std::unique_ptr<Condition> condition_;
};
