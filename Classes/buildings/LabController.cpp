/*
 * Runs the laboratory's two windows: the list of improvements and the building's own upgrade. A
 * tap on a tile leads through buy(), which checks the gold and asks, to buyNow(), which pays and
 * refreshes the list. The upgrade window's buttons lead to upgrade() or instant(), which leave the
 * rules to BuildingUpgrade. Both windows share one close listener, and close() handles whichever
 * is open. The window pointers are borrowed from the layer's tree and become null on closing, so
 * later callbacks can test them.
 */
#include "buildings/LabController.h"

#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/DisplayNames.h"
#include "buildings/LabItemView.h"
#include "buildings/LabModel.h"
#include "buildings/LabUpgradeView.h"
#include "buildings/LabView.h"
#include "catalogue/Lab.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/core/Value.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/Toast.h"

namespace {

std::string number(float value) {
    return engine::Value(value).asString();
}

// One line per improved parameter: "Health: 220 → 280", or only the new value "Health: 280".
std::string paramLines(const LabItemModel& item, bool withBefore) {
    ResourceManager* strings = ResourceManager::getInstance();
    std::string lines;
    for (const auto& param : item.getParams()) {
        // Each line starts with its line break, so the result can be appended straight to a
        // sentence; an item without parameters adds nothing.
        lines += "\n" + strings->getString(param->name.c_str()) + " " +
                 (withBefore ? LabItemView::paramText(param->current, param->upped)
                             : number(param->upped));
    }
    return lines;
}

}  // namespace

LabController::LabController(engine::Layer* layer)
    : model_(std::make_unique<LabModel>()), layer_(layer) {}

LabController::~LabController() = default;

void LabController::show() {
    windowShown();
    // The offers are brought up to date before the window takes its tiles from them.
    model_->update();
    labView_ = engine::makeAutoreleased<LabView>(layer_);
    BuildingWindows::logEvent("Lab", "Use");
    labView_->setItems(model_->getItems());
    labView_->setOnItemClickListener(&itemListener_);
    labView_->setCloseClickListener(&closeListener_);
}

void LabController::OnLabItemClickListener::onCLick(void* tile) {
    owner_->buy(tile);
}

void LabController::OnCloseClickListener::onCLick(void*) {
    owner_->close();
}

void LabController::buy(void* tile) {
    // A second tap while a question is open is dropped, so one confirmation window stands at a
    // time.
    if (!labView_ || ConfirmationWindow::hasWindowOnScreen())
        return;
    const auto* view = static_cast<LabItemView*>(tile);
    const LabItemModel& item = *view->getModel();
    ResourceManager* strings = ResourceManager::getInstance();
    // Gold is compared as float because prices may have fractions: 99 gold does not pay for 99.5.
    if (static_cast<float>(ProfileManager::getInstance()->getCoins()) < item.getPrice()) {
        Toast::show(layer_, strings->getString(Resources::STRING_TOAST_NOT_ENOUGH_COINS));
        return;
    }
    // Asked first, with the price and the numbers before and after.
    ConfirmationWindow* question = ConfirmationWindow::create(layer_);
    question->setQuestion(
        strings->getString(Resources::STRING_LAB_CONFIRM,
                           {DisplayNames::of(item.getName()), number(item.getPrice())}) +
        paramLines(item, true));
    // The question is placed away from the tapped tile, so the player still sees what is being
    // bought.
    question->keepClearOf(view->getWorldBoundingBox());
    // The list stops taking touches while the question is open; the close callback below turns
    // them on again if the window still exists.
    labView_->xtTouchEnabled(false);
    // The callback runs later, when the offers may have been renewed, so it keeps the id and type
    // instead of a reference to the item.
    const int id = item.getId();
    const LabItemModel::LabItemType type = item.getType();
    question->setOnConfirmClickListener([this, id, type] { buyNow(id, type); });
    question->setOnCloseClickListener([this] {
        if (labView_)
            labView_->xtTouchEnabled(true);
    });
}

void LabController::buyNow(int id, LabItemModel::LabItemType type) {
    const LabItemModel* item = nullptr;
    for (const auto& offer : model_->getItems()) {
        // Both must match, since an id alone need not be unique across item types.
        if (offer->getId() == id && offer->getType() == type)
            item = offer.get();
    }
    // The window may have closed or the offer gone since the question was asked; then nothing is
    // bought.
    if (!labView_ || item == nullptr)
        return;
    // The purchase has its own result, so the gold check in buy() is not the last word; a refusal
    // shows the same toast as there.
    const bool bought = model_->buyItem(*item);
    ResourceManager* strings = ResourceManager::getInstance();
    Toast::show(layer_, strings->getString(bought ? Resources::STRING_TOAST_SUCCESFUL
                                                  : Resources::STRING_TOAST_NOT_ENOUGH_COINS));
    // What the improvement brought stays in the window once its tile has gone.
    const std::string improved = bought ? strings->getString(Resources::STRING_LAB_IMPROVED,
                                                             {DisplayNames::of(item->getName())}) +
                                              paramLines(*item, false)
                                        : std::string();
    model_->update();
    labView_->update(model_->getItems());
    if (bought)
        labView_->showResult(improved);
}

void LabController::close() {
    // removeWindow() does nothing for a null pointer, so both calls are fine with just one window
    // open.
    BuildingWindows::removeWindow(labView_);
    BuildingWindows::removeWindow(upgradeView_);
    windowHidden();
}

void LabController::showUpgrade() {
    auto* next = static_cast<Lab*>(BuildingUpgrade::nextLevel(MapBuildConfig::LAB));
    // At the last level there is nothing to offer; returning before windowShown() keeps it paired
    // with the windowHidden() in close().
    if (!next)
        return;
    windowShown();
    upgradeView_ = engine::makeAutoreleased<LabUpgradeView>(layer_, next);
    upgradeView_->setCloseClickListener(&closeListener_);
    upgradeView_->setOnInstantClickListener(&instantListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    BuildingWindows::logEvent("Lab", "Upgrade");
}

void LabController::upgrade(const Lab* level) {
    // A locked level leaves the window open with its note. Too little gold closes it like a
    // success does; the toast sits on the layer, not on the window.
    if (!level || BuildingUpgrade::startTimed(MapBuildConfig::LAB, *level, layer_) ==
                      BuildingUpgrade::Result::LOCKED)
        return;
    close();
}

void LabController::instant(const Lab* level) {
    if (!level)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::finishInstant(MapBuildConfig::LAB, *level, layer_);
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    // The instant raise changes the building's level at once, so the map is redrawn here; a timed
    // upgrade has nothing new to draw at its start.
    if (result == BuildingUpgrade::Result::DONE)
        redrawMap();
    close();
}

void LabController::UpgradeClickListener::onCLick(void* level) {
    // The window sends an UpgradeBuildModel pointer through void*, so the cast goes back to that
    // type first and then down to Lab; a direct cast to Lab would rely on both sharing an address.
    owner_->upgrade(static_cast<const Lab*>(static_cast<UpgradeBuildModel*>(level)));
}

void LabController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Lab*>(static_cast<UpgradeBuildModel*>(level)));
}
