/*
 * Builds the forecast panel from labels, sprites and a drawn plate, and refreshes it from a tally.
 * The constructor creates the nodes once and leaves the figures blank; show() then rewrites the
 * texts and the bar's scale. Text comes before placement, because the chance of victory with its
 * margin and the plate under the count are laid out from the measured size of their labels.
 * Positions are relative to the panel's centre, with y growing upwards.
 */
#include "battle/BattleForecastView.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

// Columns of the three figures, from the panel's centre.
constexpr float kColumnSpacing = 92;
// The rows from top to bottom are the title at 34, the captions at 10, the values at -10 and the
// bar at -34.
constexpr float kCaptionY = 10;
constexpr float kValueY = -10;
constexpr float kTitleY = 34;
constexpr float kBarY = -34;
// Added on the left and right of the count only; the plate is as high as the text.
constexpr float kPlatePadding = 4;
// The margin beside the chance of victory: at 43 points a line, 19 points high.
constexpr float kMarginScale = 0.45f;
constexpr float kMarginGap = 4;
constexpr engine::Color4B kPlateColour{24, 22, 18, 130};

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

// The pattern must take exactly one double. Text beyond 31 characters is cut off, still properly
// terminated.
std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

BattleForecastView* BattleForecastView::create() {
    return engine::makeAutoreleased<BattleForecastView>();
}

BattleForecastView::BattleForecastView() {
    ResourceManager* resources = ResourceManager::getInstance();
    const std::string& font = GameManager::getInstance()->getCurrentFont();
    addChild(spriteOfKey(Resources::BATTLE_FORECAST_PANEL), 0);

    auto* title =
        engine::Label::create(resources->getString(Resources::STRING_FORECAST_TITLE), font);
    title->setScale(GameManager::FONT_SCALE_NOTE);
    title->setPosition(0, kTitleY);
    addChild(title, 1);

    const char* captions[] = {Resources::STRING_FORECAST_WIN, Resources::STRING_FORECAST_STARS,
                              Resources::STRING_FORECAST_LOSSES};
    // Pointers to the members let one loop create the three labels, in the same order as the
    // captions.
    engine::Label** values[] = {&win_, &stars_, &losses_};
    for (int i = 0; i < 3; ++i) {
        // Gives -92, 0 and 92 for the three columns.
        const float x = (i - 1) * kColumnSpacing;
        auto* caption = engine::Label::create(resources->getString(captions[i]), font);
        caption->setScale(GameManager::FONT_SCALE_NOTE * 0.8f);
        caption->setPosition(x, kCaptionY);
        addChild(caption, 1);
        *values[i] = engine::Label::create("", font);
        (*values[i])->setScale(GameManager::FONT_SCALE_SMALL);
        (*values[i])->setPosition(x, kValueY);
        addChild(*values[i], 1);
    }

    // The chance's margin, smaller, beside it; the two are centred in the column together.
    margin_ = engine::Label::create("", font);
    margin_->setScale(kMarginScale);
    // Anchored at the left edge, so that placeWinChance() can set the margin directly after the
    // value's right edge.
    margin_->setAnchorPoint({0, 0.5f});
    addChild(margin_, 1);
    // Replaces the centred layout the loop gave this label; show() sets its final position through
    // placeWinChance().
    win_->setAnchorPoint({0, 0.5f});

    engine::Sprite* trough = spriteOfKey(Resources::BATTLE_FORECAST_BAR_BACKGROUND);
    trough->setPosition(0, kBarY);
    addChild(trough, 1);
    bar_ = spriteOfKey(Resources::BATTLE_FORECAST_BAR);
    // With the anchor on the left edge, scaling in x makes the bar grow to the right. A bar 200
    // wide starts at -100, and a fill of 0.25 reaches -50.
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setPosition(-bar_->getContentSize().width / 2, kBarY);
    bar_->setScaleX(0);
    addChild(bar_, 2);
    // The count stands on a plate over the bar, so that it reads on the fill and on the trough.
    plate_ = engine::DrawNode::create();
    // The drawing order is trough 1, fill 2, plate 3, count 4.
    addChild(plate_, 3);
    count_ = engine::Label::create("", font);
    count_->setScale(GameManager::FONT_SCALE_NOTE * 0.8f);
    count_->setPosition(0, kBarY);
    addChild(count_, 4);
}

void BattleForecastView::show(const BattleForecast::Tally& tally) {
    // Without a counted run the tally would read as a 0% chance with a margin of 100 points, so
    // placeholders stand in for the figures.
    if (tally.done == 0) {
        const std::string waiting = "…";
        win_->setString(waiting);
        margin_->setString("");
        stars_->setString(waiting);
        losses_->setString(waiting);
    } else {
        win_->setString(format("%.0f%%", 100.0 * tally.winChance()));
        // Rounded up, so the margin is not shown narrower than it is: 0.042 reads as 5 points.
        margin_->setString("±" + format("%.0f", std::ceil(100.0 * tally.margin())));
        stars_->setString(format("%.1f", tally.expectedStars()));
        losses_->setString(format("%.1f", tally.expectedLosses()));
    }
    // Full once the answer is in, whether after all the runs or sooner.
    const float fill = tally.isComplete() ? 1
                       : tally.runs       ? static_cast<float>(tally.done) / tally.runs
                                          : 0;
    // 50 of 200 runs fill a quarter, while an answer settled after 35 runs fills the bar at once.
    // Before the first start() runs is 0, and the fill stays 0 instead of dividing by it.
    bar_->setScaleX(fill);
    // Has to follow the new strings, whose widths it measures.
    placeWinChance();
    ResourceManager* resources = ResourceManager::getInstance();
    // A finished forecast shows just the fights counted, such as 35; one under way shows 20/200.
    count_->setString(tally.isComplete()
                          ? resources->getString(Resources::STRING_FORECAST_FIGHTS) + " " +
                                std::to_string(tally.done)
                          : resources->getString(Resources::STRING_FORECAST_COUNTING) + " " +
                                std::to_string(tally.done) + "/" + std::to_string(tally.runs));
    placePlate();
}

void BattleForecastView::placeWinChance() {
    // The content size is taken before scaling, so the width on the panel needs the label's scale.
    const float value = win_->getContentSize().width * win_->getScaleX();
    const float margin = margin_->getContentSize().width * margin_->getScaleX();
    // With an empty margin the gap goes too, and the placeholder is centred alone.
    const float gap = margin > 0 ? kMarginGap : 0;
    // For a value 40 wide and a margin 16 wide, the group is 60 wide with the gap: it starts at
    // -122, the margin starts at -78, and the whole is centred on -92.
    const float left = -kColumnSpacing - (value + gap + margin) / 2;
    win_->setPosition(left, kValueY);
    // On the value's baseline, roughly: the smaller text sits a little lower.
    margin_->setPosition(left + value + gap, kValueY - 2);
}

void BattleForecastView::placePlate() {
    const engine::Size size = count_->getContentSize();
    const float halfWidth = size.width * count_->getScaleX() / 2 + kPlatePadding;
    const float halfHeight = size.height * count_->getScaleY() / 2;
    // A rectangle with rounded ends: a quarter circle of corners at each of its four corners.
    constexpr int kSteps = 4;
    const float radius = halfHeight * 0.7f;
    // The centres of the corner arcs, counterclockwise from the top right, so that corner number
    // times 90 degrees is the angle where each arc starts.
    const engine::Vec2 corners[] = {{halfWidth - radius, halfHeight - radius},
                                    {-halfWidth + radius, halfHeight - radius},
                                    {-halfWidth + radius, -halfHeight + radius},
                                    {halfWidth - radius, -halfHeight + radius}};
    std::vector<engine::Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kSteps; ++step) {
            // Five points a corner, 22.5 degrees apart, 20 in all. The cast matters: integer
            // division would give 0 for steps 0 to 3. The straight sides come from joining one
            // arc's last point to the next arc's first.
            const float angle = (corner + static_cast<float>(step) / kSteps) * 1.5707964f;
            outline.push_back(engine::Vec2{0, kBarY} + corners[corner] +
                              engine::Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    // The plate is drawn anew at each update because the count's width changes, as from 9/200 to
    // 10/200.
    plate_->clear();
    plate_->drawPolygon(outline, kPlateColour);
}

float BattleForecastView::getBarFill() const {
    return bar_->getScaleX();
}
