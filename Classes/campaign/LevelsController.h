// Opens the stage window of a group and starts the battle of the stage chosen in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/LevelsItemModel.h"
#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class LevelsItemView;
class LevelsView;

// Made by the map on its layer (borrowed). At most one window is open at a time.
class LevelsController {
public:
    explicit LevelsController(engine::Layer* layer);
    ~LevelsController();

    // Builds a model per stage file (locked when its condition fails, with the best stars the
    // profile records) and opens the window.
    void show(const std::vector<std::string>& paths);
    bool isShowing() const { return showing_; }
    // Leaves for the battle of the stage of `id`, unless it is locked; when the player has less
    // gold than the battle costs, only once the question about it is answered yes.
    void levelTouched(int id);
    // Closes the window, unless a tutorial runs.
    void close();

    LevelsView* getView() const { return view_.get(); }
    const std::vector<std::unique_ptr<LevelsItemModel>>& getModels() const { return models_; }

private:
    const LevelsItemView* tileOf(int id) const;
    // Replaces the running scene with the loading screen, and it with the stage's battle.
    static void startBattle(const std::string& path, int id);

    // A tile was tapped.
    class OnLevelTouchListener : public IOnClickListener {
    public:
        explicit OnLevelTouchListener(LevelsController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        LevelsController* owner_;
    };
    // The window's attack button, which the window does not show.
    class OnAttackClickListener : public IOnClickListener {
    public:
        void onCLick(void*) override {}
    };
    // The window's close button.
    class OnCloseClickListener : public IOnClickListener {
    public:
        explicit OnCloseClickListener(LevelsController* owner) : owner_(owner) {}
        void onCLick(void*) override { owner_->close(); }

    private:
        LevelsController* owner_;
    };

    bool showing_ = false;
    OnLevelTouchListener levelTouchListener_{this};
    OnAttackClickListener attackListener_;
    OnCloseClickListener closeListener_{this};
    engine::Layer* parent_;
    engine::RefPtr<LevelsView> view_;
    std::vector<std::unique_ptr<LevelsItemModel>> models_;
};
