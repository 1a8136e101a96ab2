// The overlay that shows a tutorial step and decides what each touch does while it is shown.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class ArrowView;
class BlockView;
class DialogView;
class TutorialModel;

// The base of the layers of the screens that host tutorials (the base, the campaign map, the
// battle). While a step is shown, a touch that begins inside the step's tap-through rectangle
// goes on to the game; any other touch is swallowed, and advances the tutorial when the step
// has neither rectangle nor arrow. Every touch hides the dialog; if the step is still the same
// once every finger has left the screen (looked at every half second), the dialog shows again, so
// that the instructions never vanish while their step stays. The cover takes its touches
// where it is drawn (z-order 200): the skip button and anything the screen draws over the
// tutorial come first, every window and button below it after.
class TutorialLayer : public engine::Layer {
public:
    static constexpr int kBlockZ = 200;
    static constexpr int kDialogZ = 205;
    static constexpr int kArrowZ = 200;
    // How often the hidden dialog looks whether it may show again, in seconds.
    static constexpr float kDialogReturnSeconds = 0.5f;

    TutorialLayer();
    ~TutorialLayer() override;

    // Shows the model's current step (the tutorial manager calls it).
    void enable(TutorialModel* model);
    // Hides the step.
    void disable();
    // Cuts a tap-through hole over `rect` (screen points) and points the arrow at its
    // lower-right corner, or at its lower-left corner from the left where the arrow would
    // otherwise leave the screen.
    void setEreaseWithArrow(const engine::Rect& rect);

    // What a touch that reaches the cover does (the cover asks); true swallows it.
    bool onTouchBegan(engine::Touch* touch) override;

    bool isActive() const { return active_; }
    bool isTapContinues() const { return tapContinues_; }
    const engine::Rect& getErease() const { return erease_; }
    // Null until the first step is shown.
    BlockView* getBlockView() const { return blockView_.get(); }
    DialogView* getDialogView() const { return dialogView_.get(); }
    ArrowView* getArrowView() const { return arrowView_.get(); }

private:
    void createViews();
    // The dialog a touch hid comes back, if the step it belongs to still shows.
    void bringDialogBack(int step);
    // The rectangle lets touches through: both its x and its y are not zero.
    bool hasHole() const { return erease_.origin.x != 0 && erease_.origin.y != 0; }

    engine::RefPtr<BlockView> blockView_;
    engine::RefPtr<DialogView> dialogView_;
    engine::RefPtr<ArrowView> arrowView_;
    bool active_ = false;
    bool tapContinues_ = false;
    engine::Rect erease_;
    // Counts the steps shown, so that a dialog comes back only to its own step.
    int shownSteps_ = 0;
};
