/*
 * Turns a tutorial step into a cover, dialog and arrow, and answers the touches that the cover
 * passes on. The views are built once and then reused, so each step only resets and shows them. A
 * touch either goes through the hole, is swallowed, or is swallowed and moves TutorialManager on,
 * which calls back into disable() and enable().
 */
#include "tutorial/TutorialLayer.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tutorial/ArrowView.h"
#include "tutorial/BlockView.h"
#include "tutorial/DialogView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModel.h"

namespace {
const std::string kDialogReturn = "tutorial_dialog_return";
}  // namespace

TutorialLayer::TutorialLayer() = default;

TutorialLayer::~TutorialLayer() {
    // The manager holds a plain pointer to this layer, which would dangle after the destructor.
    TutorialManager::forgetTutorialLayer(this);
}

void TutorialLayer::createViews() {
    if (blockView_)
        return;
    blockView_ = engine::makeRef<BlockView>();
    blockView_->setTouchHandler([this](engine::Touch* touch) { return onTouchBegan(touch); });
    addChild(blockView_.get(), kBlockZ);
    dialogView_ = engine::makeRef<DialogView>();
    dialogView_->setVisible(false);
    // The dialog is a child of the clipper, so the hole cuts through its band and text too.
    blockView_->getClipper()->addChild(dialogView_.get(), kDialogZ);
    arrowView_ = engine::makeRef<ArrowView>();
    arrowView_->setVisible(false);
    addChild(arrowView_.get(), kArrowZ);
}

// Does not hide the dialog or arrow of an earlier step, so disable() must come first, as
// TutorialManager does.
void TutorialLayer::enable(TutorialModel* model) {
    ++shownSteps_;
    unschedule(kDialogReturn);
    active_ = true;
    tapContinues_ = true;
    erease_ = {};
    createViews();

    blockView_->setVisible(true);
    blockView_->setManEnable(false);
    blockView_->clear();
    const TutorialStep step = model->getCurrentStep();

    const engine::Rect& rect = step.getErease();
    // A rectangle with either coordinate at zero counts as no hole, the same rule as hasHole().
    if (rect.origin.x != 0 && rect.origin.y != 0) {
        tapContinues_ = false;
        erease_ = rect;
        blockView_->clip(rect.origin, {rect.maxX(), rect.maxY()});
    }

    if (!step.getDialog().empty()) {
        dialogView_->setText(step.getDialog());
        dialogView_->setTextAligment(engine::TextAlign::Left);
        dialogView_->setVisible(true);
        // Comes after clip(), because the figure's side depends on the hole, and before the
        // alignment below, which reads that side.
        blockView_->setManEnable(step.isTutorMan());
        if (step.isTutorMan()) {
            dialogView_->setTextAligment(blockView_->getManAligment() == BlockView::kManRight
                                             ? engine::TextAlign::Left
                                             : engine::TextAlign::Right);
        }
    }

    if (!step.getArrowType().empty()) {
        tapContinues_ = false;
        arrowView_->setVisible(true);
        if (step.getArrowType() == "point") {
            arrowView_->setType(ArrowView::POINT);
            arrowView_->setPoint(step.getArrowStartPoint());
        } else {
            arrowView_->setType(ArrowView::LINE);
            arrowView_->setLine(step.getArrowStartPoint(), step.getArrowEndPoint());
        }
        // The tilt must be set before the animation starts, since it decides the direction of the
        // bob.
        arrowView_->setAligment(step.getArrowAligment() == "right" ? 1 : 0);
        arrowView_->startAnimation();
    }
}

void TutorialLayer::disable() {
    unschedule(kDialogReturn);
    tapContinues_ = false;
    active_ = false;
    // A zero origin is enough to make hasHole() false; the size is left as it was.
    erease_.origin = {};
    if (!blockView_)
        return;
    blockView_->setVisible(false);
    dialogView_->setVisible(false);
    arrowView_->setVisible(false);
    arrowView_->stopAnimation();
}

void TutorialLayer::setEreaseWithArrow(const engine::Rect& rect) {
    createViews();
    tapContinues_ = false;
    erease_ = rect;
    blockView_->clip(rect.origin, {rect.maxX(), rect.maxY()});
    blockView_->setVisible(true);
    arrowView_->setVisible(true);
    arrowView_->setType(ArrowView::POINT);
    // The arrow leans up and right of its spot; where that would leave the screen, it leans up
    // and left of the lower-left corner instead.
    const engine::Size arrow = arrowView_->getArrow()->getContentSize();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // On a 1024x768 screen with an 80x80 arrow, a rectangle from x 900 to 960 needs 960 + 80 + 10
    // = 1050, too wide. The arrow then leans left, and its point is set at x 900 - 40 = 860.
    const bool fits = rect.maxX() + arrow.width + ArrowView::kBob <= visible.width &&
                      rect.minY() + arrow.height + ArrowView::kBob <= visible.height;
    if (fits) {
        arrowView_->setAligment(1);
        arrowView_->setPoint({rect.maxX(), rect.minY()});
    } else {
        arrowView_->setAligment(0);
        arrowView_->setPoint({rect.minX() - arrow.width / 2, rect.minY()});
    }
    arrowView_->startAnimation();
}

void TutorialLayer::bringDialogBack(int step) {
    // The schedule stays in place while a finger is down, so the check runs again half a second
    // later.
    if (engine::Director::instance().getInputDispatcher().activeTouchCount() > 0)
        return;
    unschedule(kDialogReturn);
    if (active_ && step == shownSteps_)
        dialogView_->setVisible(true);
}

bool TutorialLayer::onTouchBegan(engine::Touch* touch) {
    if (!active_)
        return false;
    if (dialogView_->isVisible()) {
        dialogView_->setVisible(false);
        // Copied before continueTutorial() can raise the counter, so the callback keeps the number
        // of the step that was touched.
        const int step = shownSteps_;
        schedule([this, step](float) { bringDialogBack(step); }, kDialogReturnSeconds,
                 kDialogReturn);
    }
    // Tested after the dialog is hidden, so a touch through the hole hides it as well.
    if (hasHole() && erease_.contains(touch->getLocation()))
        return false;
    if (tapContinues_)
        TutorialManager::getInstance()->continueTutorial();
    return true;
}
