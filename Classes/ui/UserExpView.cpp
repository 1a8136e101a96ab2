/*
 * Shows the level on a badge and the experience on a bar beside it. The constructor lays both out
 * from the sizes of their pictures, fills them from the profile and then joins the layer. Later
 * changes arrive through changeUserExp(), which takes the label texts from the profile but the
 * bar's fill from its arguments.
 */
#include "ui/UserExpView.h"

#include <string>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "ui/ProgressBar.h"

namespace {

constexpr float kFull = 100;
// The badge and the bar overlap a little, so the bar seems to come out of the badge.
constexpr float kBarOverlap = 14;

}  // namespace

UserExpView::UserExpView(engine::Layer* layer) : parent_(layer) {
    badge_ = engine::Sprite::create("mainmenu/exp/user_image.png");
    const engine::Size badgeSize = badge_->getContentSize();
    badge_->setPosition(badgeSize.width / 2, 0);
    addChild(badge_, 2);

    bar_ = engine::makeAutoreleased<ProgressBar>(this, Resources::USER_VIEW_BACKGROUND,
                                                 Resources::USER_VIEW_FUEL_BAR);
    const engine::Size barSize = bar_->getContentSize();
    // Height 0 is the common middle line: the badge is placed by its centre, the bar by its lower
    // edge, hence half its height down.
    bar_->setPosition(badgeSize.width - kBarOverlap, -barSize.height / 2);

    const std::string font = GameManager::getInstance()->getCurrentFont();
    levelLabel_ = engine::Label::create({}, font);
    levelLabel_->setScale(GameManager::FONT_SCALE_SMALL);
    levelLabel_->setPosition(badge_->getPosition());
    addChild(levelLabel_, 3);
    expLabel_ = engine::Label::create({}, font);
    expLabel_->setScale(GameManager::FONT_SCALE_SMALL);
    expLabel_->setPosition(bar_->getPositionX() + barSize.width / 2, 0);
    addChild(expLabel_, 3);
    setContentSize({badgeSize.width - kBarOverlap + barSize.width, badgeSize.height});

    ProfileManager* profile = ProfileManager::getInstance();
    changeUserExp(profile->getProfile()->getExp(), profile->getProfile()->getLevel(),
                  profile->getMaxExp());
    parent_->addChild(this, kZOrder);
}

float UserExpView::fillPercent(int exp, int needed) {
    if (needed <= 0)
        return kFull;
    // 30 of 120 gives 100 / 120 * 30 = 25 percent.
    return kFull / static_cast<float>(needed) * static_cast<float>(exp);
}

// The level passed in is ignored, so the profile must already hold the new values when this is
// called.
void UserExpView::changeUserExp(int exp, int, int needed) {
    showProfile();
    bar_->setProgress(fillPercent(exp, needed));
}

void UserExpView::showProfile() {
    const Profile* profile = ProfileManager::getInstance()->getProfile();
    levelLabel_->setString(std::to_string(profile->getLevel()));
    expLabel_->setString(std::to_string(profile->getExp()));
}

void UserExpView::update(float) {}

// Call it once, and changeUserExp() not after it: bar_ is null from then on. Leaving the parent
// comes last, as that may free the view.
void UserExpView::remove() {
    bar_->remove();
    bar_ = nullptr;
    removeAllChildren();
    removeFromParent();
}
