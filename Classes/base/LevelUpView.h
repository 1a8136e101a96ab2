// The festive window the base shows once after the player's level rises.
#pragma once

#include "ui/WindowView.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

// Announces `level`, the diamonds the rise to it gave (when the experience table gives any) and
// the barracks level it unlocks; the continue button closes it. Make it
// with engine::makeAutoreleased on the running scene's layer (the layer holds it); it has no
// close button and lives until the continue button or remove().
class LevelUpView : public WindowView {
public:
    static constexpr int kLevelUpZOrder = 300;

    LevelUpView(engine::Layer* layer, int level);

    // The continue button: removes the window.
    void clickContinue();
    void remove() override;
    // As the continue button.
    bool onBackKey() override;

    engine::Sprite* getStars() const { return stars_; }
    engine::Menu* getContinueMenu() const { return continueMenu_; }
    // Null when no barracks picture exists for the level.
    engine::Label* getUnlockLabel() const { return unlockLabel_; }
    engine::Sprite* getLevelPicture() const { return levelPicture_; }
    // "+" and the diamonds, with the diamond picture beside it; null when the rise gave none.
    engine::Label* getDiamondsLabel() const { return diamondsLabel_; }

private:
    void showDiamonds(int diamonds);
    // Moves the notice down so that the stars over its plate stay below the status bar.
    void keepStarsBelowStatusBar();

    engine::Sprite* stars_ = nullptr;
    engine::Menu* continueMenu_ = nullptr;
    engine::Label* unlockLabel_ = nullptr;
    engine::Sprite* levelPicture_ = nullptr;
    engine::Label* diamondsLabel_ = nullptr;
    bool removed_ = false;
};
