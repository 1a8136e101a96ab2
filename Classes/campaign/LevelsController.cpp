/*
 * Turns a list of stage files into models, shows them in a window and leads a tap on a tile to a
 * battle. show() fills models_ and opens the window; a tap comes back through the listener members
 * as a stage id, which levelTouched() looks up in models_ before it starts the battle or asks
 * about the gold. The window holds pointers to the listeners and was given pointers to the models,
 * so the controller has to outlive it. view_ is a counted reference and is null while no window is
 * open.
 */
#include "campaign/LevelsController.h"

#include "campaign/LevelsItemView.h"
#include "campaign/LevelsView.h"
#include "catalogue/Condition.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/Resources.h"
#include "engine/core/Numbers.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileManager.h"
#include "services/Navigation.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ConfirmationWindow.h"

LevelsController::LevelsController(engine::Layer* layer) : parent_(layer) {}

LevelsController::~LevelsController() {
    if (view_)
        view_->remove();
}

void LevelsController::show(const std::vector<std::string>& paths) {
    showing_ = true;
    // An earlier window goes first, because it was given pointers to the models cleared next.
    // view_ still holds its reference while remove() runs.
    if (view_)
        view_->remove();
    models_.clear();

    ProfileManager* profiles = ProfileManager::getInstance();
    for (const std::string& path : paths) {
        const LevelConfig stage(path);
        const auto condition = Condition::parse(stage.getCondition());
        // A stage whose condition parses to null is open.
        const bool locked = condition && !condition->accept(profiles->getProfile());
        auto model = std::make_unique<LevelsItemModel>(
            locked, stage.getId(), 0, path, static_cast<float>(stage.getRewardGold()),
            static_cast<float>(stage.getRewardExp()), static_cast<float>(stage.getNededCoins()));
        if (const Profile::ProfileLevel* won = profiles->getBattleLevelById(stage.getId()))
            model->setStars(won->stars);
        if (locked) {
            std::string note;
            // Needs are joined by line breaks with none at the ends: "A" and "B" give "A\nB". A
            // locked stage has a parsed condition, so the pointer is not null here.
            for (const std::string& need : condition->getUnmetNeeds(profiles->getProfile()))
                note += (note.empty() ? "" : "\n") + need;
            model->setLockNote(note);
        }
        models_.push_back(std::move(model));
    }

    // Plain pointers for the window; models_ keeps ownership, and they stay valid until the next
    // show() or the controller's end.
    std::vector<LevelsItemModel*> levels;
    for (const auto& model : models_)
        levels.push_back(model.get());
    view_ = engine::makeAutoreleased<LevelsView>(parent_);
    view_->setLevels(levels);
    view_->setOnItemClickListener(&levelTouchListener_);
    view_->setCloseClickListener(&closeListener_);
}

void LevelsController::levelTouched(int id) {
    const LevelsItemModel* chosen = nullptr;
    for (const auto& model : models_) {
        if (model->getId() == id) {
            chosen = model.get();
            break;
        }
    }
    // Logged before the checks, so taps on locked stages count as well.
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Select stage"});
    if (!chosen || chosen->isLock() || ConfirmationWindow::hasWindowOnScreen())
        return;
    // A battle the player cannot pay for takes all the gold: asked first.
    const int cost = engine::truncatedInt(chosen->getNeedCoins());
    const int coins = ProfileManager::getInstance()->getCoins();
    // Having exactly the cost is enough: with a cost of 500, a player with 500 starts at once and
    // one with 499 is asked.
    if (coins < cost) {
        ConfirmationWindow* question = ConfirmationWindow::create(parent_);
        question->setQuestion(ResourceManager::getInstance()->getString(
            Resources::STRING_STAGE_SHORT_OF_GOLD, {std::to_string(cost), std::to_string(coins)}));
        if (const LevelsItemView* tile = tileOf(id))
            question->keepClearOf(tile->getWorldBoundingBox());
        // Copied, because chosen points into models_, which may be refilled before the answer
        // comes.
        const std::string path = chosen->getLevelPath();
        question->setOnConfirmClickListener([path, id] { startBattle(path, id); });
        // The tiles take no touches while the question is open; its close listener turns them on
        // again if the window still exists.
        view_->setTouchesEnabled(false);
        question->setOnCloseClickListener([this] {
            if (view_)
                view_->setTouchesEnabled(true);
        });
        return;
    }
    startBattle(chosen->getLevelPath(), chosen->getId());
}

const LevelsItemView* LevelsController::tileOf(int id) const {
    if (!view_)
        return nullptr;
    for (const LevelsItemView* tile : view_->getItemViews()) {
        if (tile->getId() == id)
            return tile;
    }
    return nullptr;
}

void LevelsController::startBattle(const std::string& path, int id) {
    Navigation::loadBattle(path, id, "levels_map");
}

void LevelsController::close() {
    // During a tutorial nothing changes, and isShowing() stays true.
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    if (view_) {
        // Called from the window's own close button: the window lives to the end of the frame.
        view_->retain();
        view_->autorelease();
        view_->remove();
        view_ = nullptr;
    }
    showing_ = false;
}

void LevelsController::OnLevelTouchListener::onCLick(void* sender) {
    // The cast is valid only if sender was a LevelsItemView* when it became a void pointer, as it
    // is when the tile passes its own this.
    owner_->levelTouched(static_cast<LevelsItemView*>(sender)->getId());
}
