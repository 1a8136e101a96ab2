// The reading and touching rules on small scenes: a text off the screen, a text past its button,
// text and numbers too small, a target too narrow, two texts over each other; and what is not a
// fault: a text scrolled out of its list, texts kept apart by a picture drawn between them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Files.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "robot/SceneChecks.h"

namespace {

// Line height 28: text at scale 0.5 is 14 points high, the least the rules allow.
constexpr const char* kFont = "fonts/whitefont1.fnt";

// Texts go in at z 1, above the plates' default of 0 and below the buttons at 2, so the cases need
// not care in which order they add them.
engine::Label* label(engine::Node& parent, const std::string& text, engine::Vec2 at,
                     float scale = 1) {
    engine::Label* shown = engine::Label::create(text, kFont);
    shown->setScale(scale);
    shown->setPosition(at);
    parent.addChild(shown, 1);
    return shown;
}

// The box is an origin and a size: {300, 200, 300, 80} covers x 300 to 600 and y 200 to 280.
engine::LayerColor* plate(engine::Node& parent, engine::Rect box, int z = 0) {
    engine::LayerColor* shown =
        engine::LayerColor::create({40, 40, 40, 255}, box.size.width, box.size.height);
    shown->setPosition(box.origin);
    parent.addChild(shown, z);
    return shown;
}

// A button of a picture `side` points square, taking touches over `touch` points square.
void button(engine::Node& parent, engine::Vec2 at, float side, float touch = 0) {
    // The callback is empty, since the button is measured and never pressed.
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(engine::LayerColor::create({90, 90, 90, 255}, side, side),
                                       nullptr, nullptr, [](engine::MenuItem*) {});
    // This is a minimum: with touch at 0 the picture's own size remains the target, while 48
    // widens the target of a 40 point picture without changing what is drawn.
    item->setMinTouchSize({touch, touch});
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(at);
    parent.addChild(menu, 2);
}

// A case keeps a function that builds the scene, not the scene itself, because the cases are made
// when the tests are registered, before there is a driver to run them.
struct Case {
    const char* name;
    std::function<void(engine::Scene&)> build;
    // The rule that breaks; empty when none does.
    const char* broken;
};

// Its name, in ctest's line.
inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The resource folder is needed for the labels' font. Files is one shared instance, so the folders
// are emptied again after each case.
class SceneChecksTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        engine::Files::instance().setResourceFolders({std::string(SV_RESOURCE_DIR) + "/"});
    }
    void TearDown() override { engine::Files::instance().setResourceFolders({}); }
};

TEST_P(SceneChecksTest, FindsTheRuleThatBreaks) {
    // The driver exists before any node is made, and the scene is filled before it starts. The
    // survey takes no argument, so the scene has to be running by the time it is called.
    engine::HeadlessDriver driver;
    engine::Scene* scene = engine::Scene::create();
    GetParam().build(*scene);
    driver.start(scene);
    const Faults faults = SceneChecks::check(SceneSurvey::survey());
    if (*GetParam().broken == '\0') {
        EXPECT_TRUE(faults.empty()) << faults.front().invariant << ": " << faults.front().detail;
        return;
    }
    // Only the first fault is compared, so a scene may break further rules after it, and a change
    // in the order of the checks can change which one is seen here.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front().invariant, GetParam().broken) << faults.front().detail;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneChecksTest,
    ::testing::Values(Case{"ALabelOnItsPlate",
                           [](engine::Scene& scene) {
                               // The text stands at the middle of a plate 300 points wide, with
                               // room on both sides.
                               plate(scene, {300, 200, 300, 80});
                               label(scene, "Barracks", {450, 240});
                           },
                           ""},
                      Case{"ALabelOffTheScreen",
                           [](engine::Scene& scene) {
                               label(scene, "Barracks", {950, 240});
                           },
                           "no text runs outside the screen"},
                      Case{"ALabelPastItsPlate",
                           [](engine::Scene& scene) {
                               // The same word on a plate 60 points wide, x 300 to 360, is too
                               // long for it.
                               plate(scene, {300, 200, 60, 80});
                               label(scene, "Barracks", {330, 240});
                           },
                           "no text runs past the button or plate it sits on"},
                      Case{"ALabelOnADrawnPlateOverAThinBar",
                           [](engine::Scene& scene) {
                               // The bar is 16 points high, y 262 to 278, less than the 28 of the
                               // text, so measured against the bar the text would run over. The
                               // drawn rectangle, y 250 to 290, lies between them and is the plate
                               // that counts.
                               plate(scene, {200, 262, 560, 16});
                               engine::DrawNode* drawn = engine::DrawNode::create();
                               drawn->drawRect({380, 250}, {580, 290}, {20, 20, 20, 130});
                               scene.addChild(drawn, 1);
                               label(scene, "Fights: 35", {480, 270});
                           },
                           ""},
                      Case{"ANumberBesideItsIcon",
                           [](engine::Scene& scene) {
                               // The number's position is close to the plate's corner at (360,
                               // 200), as a count beside an icon is placed, and this is not taken
                               // for a text running past its plate.
                               plate(scene, {300, 200, 60, 60});
                               label(scene, "10", {352, 205});
                           },
                           ""},
                      Case{"TextBelowFourteenPoints",
                           [](engine::Scene& scene) {
                               // 28 × 0.45 = 12.6 points, under the 14 that any text needs.
                               label(scene, "Barracks", {480, 270}, 0.45f);
                           },
                           "no text smaller than the house's sizes"},
                      Case{"APriceBelowEighteenPoints",
                           [](engine::Scene& scene) {
                               // 28 × 0.6 = 16.8 points would do for a word, but "250" is a
                               // number, and numbers need 18.
                               label(scene, "250", {480, 270}, 0.6f);
                           },
                           "no text smaller than the house's sizes"},
                      Case{"TextOfFourteenPoints",
                           [](engine::Scene& scene) {
                               // 28 × 0.5 = 14 points exactly, so the limit itself is allowed.
                               label(scene, "Barracks", {480, 270}, 0.5f);
                           },
                           ""},
                      Case{"AButtonOfFortyPoints",
                           [](engine::Scene& scene) {
                               // No touch size is given, so the target is the 40 points of the
                               // picture.
                               button(scene, {480, 270}, 40);
                           },
                           "no touch target narrower than the house's size"},
                      Case{"AButtonOfFortyPointsPaddedToFortyEight",
                           [](engine::Scene& scene) {
                               // The same picture passes once its touch area is 48: the rule
                               // measures what takes the touch and not what is drawn.
                               button(scene, {480, 270}, 40, 48);
                           },
                           ""},
                      Case{"AButtonOfFortyEightPoints",
                           [](engine::Scene& scene) {
                               // Exactly 48 without padding also passes, so this limit is
                               // inclusive too.
                               button(scene, {480, 270}, 48);
                           },
                           ""},
                      Case{"TwoLabelsOverEachOther",
                           [](engine::Scene& scene) {
                               // The two positions are 5 points apart in height, far less than the
                               // 28 of a line, so the texts lie over each other.
                               label(scene, "Not enough gold", {480, 270});
                               label(scene, "Upgrade", {480, 275});
                           },
                           "two texts never overlap"},
                      Case{"ALabelUnderAWindow",
                           [](engine::Scene& scene) {
                               // The texts are again 5 points apart, but the window at z 10 draws
                               // its plate, x 200 to 760 and y 100 to 440, over "Mine" and under
                               // "Upgrade". A text that is covered does not count as overlapping.
                               label(scene, "Mine", {480, 270});
                               engine::Node* window = engine::Node::create();
                               scene.addChild(window, 10);
                               plate(*window, {200, 100, 560, 340});
                               label(*window, "Upgrade", {480, 275});
                           },
                           ""},
                      Case{"ALabelScrolledOutOfItsList",
                           [](engine::Scene& scene) {
                               // The view is 100 points high and the three rows make 300, so two
                               // rows are always out of sight at either end.
                               engine::ListView* list = engine::ListView::create(
                                   engine::ListView::Direction::Vertical, {200, 100});
                               list->setPosition({380, 220});
                               // Three rows of the list's height: scrolled to its end, only the
                               // last shows.
                               for (const char* name : {"Sniper", "Mortar", ""}) {
                                   engine::Node* row = engine::Node::create();
                                   row->setContentSize({200, 100});
                                   // The last row gets no label, so after the scroll no text
                                   // remains in view, and whatever the check reported would come
                                   // from the rows scrolled away.
                                   if (*name)
                                       label(*row, name, {100, 50});
                                   list->pushBackItem(row);
                               }
                               // Scrolled once the rows are in, because the end of the list
                               // depends on them.
                               list->scrollToEnd();
                               scene.addChild(list);
                           },
                           ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(NumberTexts, PricesRewardsAndTimersAreNumbersWordsAreNot) {
    // A number may carry a sign, a currency, a colon, a slash or a short unit, in Latin or
    // Cyrillic letters. The answer decides which least height applies, 18 points for numbers or 14
    // for other text.
    for (const char* number : {"250", "+300", "1:30", "30 s", "5/200", "$0.99", "30 с"})
        EXPECT_TRUE(SceneChecks::isNumber(number)) << number;
    // Digits alone do not make a number: "Health: 220" and "Requires barracks level 2" contain
    // them and still count as words.
    for (const char* words :
         {"Barracks", "Health: 220", "Requires barracks level 2", "Бой", "Боёв: 35"})
        EXPECT_FALSE(SceneChecks::isNumber(words)) << words;
}

}  // namespace
