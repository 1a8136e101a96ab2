// The result window: over a dimmed field two guns and a title drop onto the screen, the three
// star slots show and, for a win, one to three stars drop into them one after another; then
// the report (gold and experience won, the cost charged, the soldiers lost) and the continue
// button show, with beside it the diamonds of a level gained. No star means a defeat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleOutcome.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

class LevelWinView : public engine::Layer {
public:
    // The drop animations' tags, also the pieces' node tags.
    enum Piece { STAR_1 = 0, STAR_2 = 1, STAR_3 = 2, TITLE = 4, GUN_1 = 5, GUN_2 = 6 };
    // Seconds of every drop.
    static constexpr float kStepDuration = 0.1f;

    // A new window added to the layer on top of everything. It covers the screen and keeps
    // every touch from the battle below; its continue button, drawn over it, is asked first.
    static LevelWinView* create(engine::Node* layer);

    // Builds the win pieces for 1 to 3 stars, the defeat pieces for 0; all hidden.
    void setWinStarCount(int stars);
    // The report under the title, shown with the continue button; call after setWinStarCount.
    void setOutcome(const BattleOutcome& outcome);
    int getWinStarCount() const { return stars_; }
    // Drops the pieces in order, ending with the continue button.
    void startAnimation();
    void setContinueCallback(std::function<void()> callback) { continue_ = std::move(callback); }
    // The continue button: calls the callback once the button is shown.
    void continueClick();
    void remove() { removeFromParent(); }
    bool onTouchBegan(engine::Touch*) override { return true; }

    bool isContinueShown() const { return continueShown_; }
    // The menu of the continue button.
    engine::Menu* getContinueMenu() const { return menu_; }
    // The three slots the stars drop into, left to right; empty before setWinStarCount.
    const std::vector<engine::Sprite*>& getStarSlots() const { return slots_; }
    // Null before setOutcome.
    engine::Node* getReport() const { return report_; }
    // The diamonds the levels gained paid, beside the continue button; null when they paid none.
    engine::Node* getDiamonds() const { return diamonds_; }
    // The piece by its tag, or null.
    engine::Sprite* getPiece(Piece piece) const;

private:
    // The steps of the animation, in the order endAnimation chains them.
    void startAnimationGun1();
    void startAnimationGun2();
    void startAnimationTitle();
    void startAnimationStar1();
    void startAnimationStar2();
    void startAnimationStar3();
    // The defeat's head stands where it was drawn; the continue button follows at once.
    void startAnimationHead();
    // Where a star lands: the middle one lower, the outer ones beside it.
    engine::Vec2 starPosition(engine::Size size, Piece star) const;
    void drop(engine::Sprite* piece, engine::Vec2 end);
    // Starts the step that follows the piece that just landed.
    void endAnimation(engine::Node* piece);
    void showContinueBtn();
    engine::Sprite* addPiece(const char* key, Piece tag);
    // The victory or defeat ribbon with its word on it.
    void addTitle(bool win);
    // One figure of the report: its caption and amount, an icon after the amount when given.
    void addDiamonds(int diamonds);
    void addFigure(engine::Node* plate, engine::Vec2 at, const std::string& caption,
                   const std::string& amount, const char* iconKey, bool red);

    int stars_ = 0;
    std::vector<engine::Sprite*> slots_;
    engine::Sprite* report_ = nullptr;
    engine::Node* diamonds_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Vec2 centre_;
    bool continueShown_ = false;
    std::function<void()> continue_;
};
