/*
 * Turns a list of stage files into models, shows them in a window and acts on what the player
 * picks. The controller owns the models and the listeners, and the window receives plain pointers
 * to both, so the window has to go before either does. A tap travels from the tile through the
 * listener to levelTouched() as an id, which is looked up among the current models.
 */
#include "campaign/LevelsController.h"

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "battle/LevelConfig.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsView.h"
#include "catalogue/Condition.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialManager.h"

LevelsController::LevelsController(engine::Layer* layer) : parent_(layer) {}

LevelsController::~LevelsController() {
    // The window was given pointers to this object's listeners, so it is taken off the layer
    // before they are destroyed.
    if (view_)
        view_->remove();
}

void LevelsController::show(const std::vector<std::string>& paths) {
    showing_ = true;
    if (view_)
        view_->remove();
    // Cleared only after the old window is removed, because that window was given pointers to
    // these models.
    models_.clear();

    ProfileManager* profiles = ProfileManager::getInstance();
    for (const std::string& path : paths) {
        const LevelConfig stage(path);
        const auto condition = Condition::parse(stage.getCondition());
        // A stage whose condition does not parse to anything counts as open; only a condition that
        // exists and rejects the profile locks it.
        const bool locked = condition && !condition->accept(profiles->getProfile());
        auto model = std::make_unique<LevelsItemModel>(
            locked, stage.getId(), 0, path, static_cast<float>(stage.getRewardGold()),
            static_cast<float>(stage.getRewardExp()), static_cast<float>(stage.getNededCoins()));
        // A stage with no recorded win keeps the 0 stars passed above.
        if (const Profile::ProfileLevel* won = profiles->getBattleLevelById(stage.getId()))
            model->setStars(won->stars);
        models_.push_back(std::move(model));
    }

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
    // Logged before the lock check, so taps on locked stages are counted as well.
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Select stage"});
    if (!chosen || chosen->isLock())
        return;
    engine::Scene* loading = SceneFactory::getScene("scene_load");
    engine::Director::instance().replaceScene(loading);
    // Relies on the loading scene's first child being the LoadScene; the cast is unchecked. The
    // target is set after the scene has been handed to the director.
    static_cast<LoadScene*>(loading->getChildAt(0))
        ->setNextSceneBattle(chosen->getLevelPath(), chosen->getId(), "levels_map");
}

void LevelsController::close() {
    // Also leaves isShowing() true, since nothing below runs.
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
    // The cast is unchecked, so this listener may only be attached to stage tiles.
    owner_->levelTouched(static_cast<LevelsItemView*>(sender)->getId());
}
