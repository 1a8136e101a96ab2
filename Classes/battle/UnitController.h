// One soldier of an army: its entry, its model and its view, and the health it reports.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "battle/BattleField.h"
#include "battle/IUnitView.h"
#include "battle/UnitModel.h"
#include "catalogue/BattleUnitConfig.h"

class IBattleViewFactory;

class UnitController {
public:
    // Takes ownership of the entry. The factory must outlive the controller (artillery makes
    // its shells' views with it).
    UnitController(BattleUnitConfig* entry, IBattleViewFactory& views, const BattleField& field);
    virtual ~UnitController();
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    // The model's frame, then the view's; nothing after endBattle().
    virtual void update(float dt);
    // Creates the body with the filter, sizes it like the view and puts it where the view is.
    virtual void initPhysics(b2World* world, uint16_t category, uint16_t mask, int16_t group);

    UnitModel* getUnitModel() const { return model_.get(); }
    IUnitView* getUnitView() const { return view_.get(); }
    // Receives every change of the unit's health: negative for hits, positive for heals.
    void setChangeHealthListener(std::function<void(int)> listener) {
        healthListener_ = std::move(listener);
    }
    // Stops updating and animating.
    void endBattle();
    bool isActive() const { return active_; }
    void bitCallback(int n);
    void healCallback(int n);

    // The deployment grid cell, which the formation reads and the deployment window writes.
    int getRelationPositionX() const { return relationX_; }
    int getRelationPositionY() const { return relationY_; }
    void setRelationPositionX(int column) { relationX_ = column; }
    void setRelationPositionY(int row) { relationY_ = row; }
    const std::string& getIconPath() const { return iconPath_; }

private:
    bool active_ = true;
    std::function<void(int)> healthListener_;
    std::unique_ptr<BattleUnitConfig> entry_;
    std::unique_ptr<UnitConfig> unitConfig_;
    std::unique_ptr<IUnitView> view_;
    std::unique_ptr<UnitModel> model_;
    std::string iconPath_;
    int relationX_ = 0;
    int relationY_ = 0;
};
