// Menus: the item under the finger is selected, follows it, and is pressed only when the finger
// lifts over it; disabled and hidden items and menus take no presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"
#include "engine_input/InputTestScene.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// An invisible node with only a size is enough, since the tests look at an item's area and at
// which of its pictures is visible.
Node* picture(Size size) {
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

// An item that clicks before it acts, as the game's sound items do.
class ClickingItem : public MenuItemSprite {
public:
    ClickingItem(Log& log, Callback callback)
        : MenuItemSprite(picture({40, 20}), nullptr, nullptr, std::move(callback)), log_(log) {}
    void activate() override {
        // The click has the same conditions as a real press, so an item that is disabled or has no
        // callback stays silent. The base class still gets the call and runs the callback after
        // the click.
        if (isEnabled() && hasCallback())
            log_.push_back("click");
        MenuItemSprite::activate();
    }

private:
    Log& log_;
};

class MenuTest : public InputTestScene {
protected:
    void SetUp() override {
        // Must come first, because it makes the scene that the menu is added to.
        InputTestScene::SetUp();
        a_ = item("a", {0, 0});
        b_ = item("b", {0, 50});
        menu_ = Menu::create(a_, b_);
        // Item positions are relative to the menu, so a's centre is at (100,100) on screen and b's
        // at (100,150).
        menu_->setPosition(100, 100);
        scene_->addChild(menu_, 1);
    }

    // A 40 x 20 item centred at `position` in the menu.
    MenuItemSprite* item(const std::string& name, Vec2 position) {
        // Each state gets a node of its own, so that showing one picture and hiding another can be
        // checked separately.
        auto* made = MenuItemSprite::create(picture({40, 20}), picture({40, 20}), picture({40, 20}),
                                            [this, name](MenuItem*) { log_.push_back(name); });
        made->setPosition(position);
        return made;
    }

    void stroke(const std::vector<Vec2>& path) {
        // The path needs at least one point. A single point is a plain tap; with more, the last
        // one is both the final move and the place of the lift.
        input().touchBegan(0, path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            input().touchMoved(0, path[i]);
        input().touchEnded(0, path.back());
    }

    Log log_;
    Menu* menu_ = nullptr;
    MenuItemSprite* a_ = nullptr;
    MenuItemSprite* b_ = nullptr;
};

struct PressCase {
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // letters and digits.
    std::string name;
    std::vector<Vec2> path;
    Log expected;
};

class MenuPressTable : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuPressTable, PressesOnlyTheItemTheFingerLiftsFrom) {
    stroke(GetParam().path);
    EXPECT_EQ(log_, GetParam().expected);
    // Selection must be gone after the lift whether or not the stroke pressed anything.
    EXPECT_FALSE(a_->isSelected());
    EXPECT_FALSE(b_->isSelected());
}

// Item a covers (80..120, 90..110) on screen, item b (80..120, 140..160).
INSTANTIATE_TEST_SUITE_P(
    Presses, MenuPressTable,
    ::testing::Values(PressCase{"ReleasedInside", {{100, 100}}, {"a"}},
                      PressCase{"ReleasedOnTheEdge", {{100, 100}, {119, 109}}, {"a"}},
                      PressCase{"SlidOffAndReleasedOutside", {{100, 100}, {100, 125}}, {}},
                      PressCase{"SlidOffAndBack", {{100, 100}, {200, 100}, {100, 95}}, {"a"}},
                      PressCase{"SlidOntoTheOtherItem", {{100, 100}, {100, 150}}, {"b"}},
                      PressCase{"BeganOutsideEveryItem", {{100, 125}, {100, 100}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, SelectedItemShowsItsSelectedPicture) {
    input().touchBegan(0, {100, 100});
    EXPECT_TRUE(a_->isSelected());
    EXPECT_TRUE(a_->getSelectedImage()->isVisible());
    EXPECT_FALSE(a_->getNormalImage()->isVisible());
    input().touchMoved(0, {100, 150});
    EXPECT_FALSE(a_->isSelected());
    EXPECT_TRUE(a_->getNormalImage()->isVisible());
    EXPECT_TRUE(b_->isSelected());
    // A cancelled touch clears the selection as a lift does, but runs no callback even though the
    // finger is over b.
    input().touchCancelled(0, {100, 150});
    EXPECT_FALSE(b_->isSelected());
    EXPECT_TRUE(log_.empty());
}

TEST_F(MenuTest, DisabledItemIsNotPressedAndLetsTheTouchThrough) {
    Widget* below = Widget::create();
    below->setContentSize({960, 540});
    below->setTouchListener([this](Widget*, Widget::TouchEvent event, Touch*) {
        if (event == Widget::TouchEvent::Began)
            log_.push_back("below");
    });
    scene_->addChild(below, 0);
    // With its item disabled the menu does not claim the touch, so the widget beneath gets it. The
    // menu is at z 1 and the widget at z 0.
    a_->setEnabled(false);
    EXPECT_TRUE(a_->getDisabledImage()->isVisible());
    stroke({{100, 100}});
    EXPECT_EQ(log_, Log{"below"});
}

TEST_F(MenuTest, ItemDisabledWhileHeldIsNotPressed) {
    input().touchBegan(0, {100, 100});
    // Being enabled when the finger went down is not enough; the item is checked again at the
    // lift.
    a_->setEnabled(false);
    input().touchEnded(0, {100, 100});
    EXPECT_TRUE(log_.empty());
}

TEST_F(MenuTest, AHandlerDrawnAboveTheMenuTakesTheTouchFirst) {
    Widget* cover = Widget::create();
    cover->setContentSize({960, 540});
    cover->setTouchListener([this](Widget*, Widget::TouchEvent event, Touch*) {
        if (event == Widget::TouchEvent::Began)
            log_.push_back("cover");
    });
    // At z 10 the cover lies above the menu's z 1 and keeps the touch. Once it is removed, the
    // same stroke reaches item a.
    scene_->addChild(cover, 10);
    stroke({{100, 100}});
    EXPECT_EQ(log_, Log{"cover"});
    cover->removeFromParent();
    log_.clear();
    stroke({{100, 100}});
    EXPECT_EQ(log_, Log{"a"}) << "a menu drawn on top takes it";
}

TEST_F(MenuTest, HiddenMenuOrItemTakesNoPress) {
    Node* window = Node::create();
    scene_->addChild(window);
    menu_->removeFromParent();
    window->addChild(menu_);
    // Only the ancestor is hidden; the menu's own visible flag is untouched.
    window->setVisible(false);
    stroke({{100, 100}});
    window->setVisible(true);
    b_->setVisible(false);
    // This is b's centre. The hidden item takes nothing, and the last stroke shows that the rest
    // of the menu still works.
    stroke({{100, 150}});
    EXPECT_TRUE(log_.empty());
    stroke({{100, 100}});
    EXPECT_EQ(log_, Log{"a"});
}

TEST_F(MenuTest, DisabledMenuTakesNoPress) {
    menu_->setEnabled(false);
    stroke({{100, 100}});
    menu_->setEnabled(true);
    stroke({{100, 100}});
    EXPECT_EQ(log_, Log{"a"});
}

TEST_F(MenuTest, CallbackMayCloseTheWindowHoldingTheMenu) {
    Node* window = Node::create();
    scene_->addChild(window);
    Menu* menu = Menu::create(MenuItemSprite::create(
        picture({40, 20}), nullptr, nullptr, [window](MenuItem*) { window->removeFromParent(); }));
    menu->setPosition(500, 300);
    window->addChild(menu, 1);
    // Leaves the scene as the window's owner, so the callback destroys the window, the menu and
    // the pressed item while the press is still being handled.
    ReleasePool::current().drain();
    stroke({{500, 300}});
    // The child left is the fixture's own menu. The stroke that follows must find no trace of the
    // destroyed one.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    stroke({{500, 300}});
}

TEST_F(MenuTest, ItemCutAwayByAListIsNotPressed) {
    ListView* list = ListView::create(ListView::Direction::Vertical, {100, 30});
    list->setPosition(400, 400);
    // The row's bottom is at 390, so the item's centre is at 390 + 35 = 425 on screen. A touch at
    // 433 is on the item but above the list's top edge of 430, while 425 is inside both.
    Menu* inList = Menu::create(item("listed", {50, 35}));
    inList->setContentSize({100, 40});
    list->pushBackItem(inList);
    scene_->addChild(list);
    // The 40-point menu row sits at 390..430 on screen, so the item spans 415..435, and the
    // 30-point list shows only 400..430.
    stroke({{450, 433}});
    EXPECT_TRUE(log_.empty());
    stroke({{450, 425}});
    EXPECT_EQ(log_, Log{"listed"});
}

TEST_F(MenuTest, OverriddenActivateRunsBeforeTheCallback) {
    auto* item = makeAutoreleased<ClickingItem>(log_, [this](MenuItem*) { log_.push_back("act"); });
    Menu* menu = Menu::create(item);
    menu->setPosition(500, 300);
    scene_->addChild(menu);
    stroke({{500, 300}});
    EXPECT_EQ(log_, (Log{"click", "act"}));
    // Without a callback neither entry is added, so the log stays as the first stroke left it.
    item->setCallback(nullptr);
    stroke({{500, 300}});
    EXPECT_EQ(log_, (Log{"click", "act"}));
}

TEST_F(MenuTest, AlignsItemsAroundItsOrigin) {
    // Two 20-point heights and a gap of 10 make 50, so the centres lie 25 - 10 = 15 above and
    // below the origin, the first item on top. Across, 40 + 40 + 10 = 90 gives 45 - 20 = 25 each
    // way, the first item on the left.
    menu_->alignItemsVertically(10);
    EXPECT_EQ(a_->getPosition(), Vec2(0, 15));
    EXPECT_EQ(b_->getPosition(), Vec2(0, -15));
    menu_->alignItemsHorizontally(10);
    EXPECT_EQ(a_->getPosition(), Vec2(-25, 0));
    EXPECT_EQ(b_->getPosition(), Vec2(25, 0));
}

}  // namespace

// A small item takes touches over its least touch size, centred on it; where that padded area
// reaches over another item's picture, the other item keeps it.
TEST_F(MenuTest, ASmallItemTakesTouchesOverItsPaddedAreaButNotOverItsNeighbour) {
    a_->setMinTouchSize({48, 48});
    b_->setMinTouchSize({48, 48});
    // a's padded area reaches 14 points above and below its 20-point picture: 76..124.
    stroke({{100, 80}});
    EXPECT_EQ(log_, Log{"a"});
    stroke({{100, 72}});
    EXPECT_EQ(log_, Log{"a"}) << "outside the padded area";
    // b is moved just above a: its picture at 111..131 overlaps a's padded area.
    b_->setPosition(0, 21);
    // At 116 the finger is in a's padded area, which ends at 124, but also on b's picture, and the
    // picture wins.
    stroke({{100, 116}});
    EXPECT_EQ(log_, (Log{"a", "b"}));
}
