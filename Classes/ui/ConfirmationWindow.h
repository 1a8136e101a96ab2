// The game's one yes/no question: leave the game, finish a job at once, cancel a job.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"
#include "ui/WindowView.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class ProgressBar;

// At most one is on screen: create() returns the one shown, if any, instead of making another,
// and the new caller's callbacks replace the old ones. Yes runs the confirm callback, then the
// bar callback, then closes; no (the close button) closes; closing runs the close callback. With
// a bar attached, the window goes by itself when the bar ends.
class ConfirmationWindow : public WindowView {
public:
    // Space between the yes button's lower edge and the background's, in points.
    static constexpr float kYesButtonMargin = 10;
    // Space kept between the question's buttons and a box they keep clear of.
    static constexpr float kClearance = 8;

    static ConfirmationWindow* create(engine::Layer* layer);
    // The same, then attaches `bar` (retained while attached), replacing any attached before.
    static ConfirmationWindow* create(engine::Layer* layer, ProgressBar* bar);
    static bool hasWindowOnScreen() { return instant != nullptr; }

    explicit ConfirmationWindow(engine::Layer* layer);
    ~ConfirmationWindow() override;

    // What yes does and what it costs ("Leave the game?"), under the title in place of the
    // general question; it wraps within the window.
    void setQuestion(const std::string& text);
    // Moves the window up or down, whole on screen, so that neither of its buttons lies over
    // `box` (world points): the button the screen below had under the player's finger, so that
    // a second tap there does not answer the question. A box it cannot keep clear of leaves the
    // window where it was.
    void keepClearOf(engine::Rect box);

    void setOnConfirmClickListener(std::function<void()> callback);
    void setOnCloseClickListener(std::function<void()> callback);
    void setOnConfirmClickListenerBar(std::function<void(ProgressBar*)> callback);

    // The yes button.
    void confirm(void* sender);
    // The no button.
    void close();
    void update(float dt) override;
    // Closes for good: the window leaves the screen first, then the close callback runs, so
    // that the callback may open another question.
    void remove() override;

    ProgressBar* getProgressBar() const { return bar_.get(); }
    engine::Menu* getYesMenu() const { return yesMenu_; }
    engine::Label* getQuestionLabel() const { return question_; }

private:
    // Centres the question in the room between the yes button and the title plate.
    void placeQuestion();

    // Closes its window when the close button asks.
    class ConfirmCloseListener : public IOnClickListener {
    public:
        explicit ConfirmCloseListener(ConfirmationWindow* window) : window_(window) {}
        void onCLick(void*) override { window_->close(); }

    private:
        ConfirmationWindow* window_;
    };

    // The window on screen, or null.
    static ConfirmationWindow* instant;

    std::function<void()> onConfirm_;
    std::function<void()> onClose_;
    std::function<void(ProgressBar*)> onConfirmBar_;
    SoundMenuItem* yesButton_ = nullptr;
    engine::Menu* yesMenu_ = nullptr;
    engine::Label* yesLabel_ = nullptr;
    engine::Label* question_ = nullptr;
    ConfirmCloseListener closeListener_{this};
    engine::RefPtr<ProgressBar> bar_;
    bool removed_ = false;
};
