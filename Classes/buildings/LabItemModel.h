// One improvement the laboratory offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/UppingParametrs.h"

// A unit kind or power the player has, the stronger record of the catalogue that replaces it,
// the price in gold and the numbers that change.
class LabItemModel {
public:
    enum LabItemType { UNIT = 0, POWER = 1 };
    using Params = std::vector<std::unique_ptr<UppingParametrs>>;

    LabItemModel(LabItemType type, int id, int upperId, std::string name, float price,
                 Params params)
        : id_(id),
          upperId_(upperId),
          name_(std::move(name)),
          price_(price),
          params_(std::move(params)),
          type_(type) {}

    // The unit kind id or power id that is improved.
    int getId() const { return id_; }
    // The id that replaces it.
    int getUpperId() const { return upperId_; }
    // The catalogue name (the same for both records); names the tile's picture.
    const std::string& getName() const { return name_; }
    float getPrice() const { return price_; }
    // The values before and after, in the order the tile lists them.
    const Params& getParams() const { return params_; }
    LabItemType getType() const { return type_; }

private:
    int id_;
    int upperId_;
    std::string name_;
    float price_;
    Params params_;
    LabItemType type_;
};
