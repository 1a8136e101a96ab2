// The scrolling list: layout along its axis with margin and gravity, inserting and removing,
// dragging within the content, selection by a tap that did not scroll, and clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine_input/InputTestScene.h"

using namespace engine;

namespace {

// The default anchor is the bottom-left corner, which makes a box's position equal to the origin
// of its rectangle.
Node* box(Size size, Vec2 anchor = {0, 0}) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    return node;
}

// An item's rectangle in the list's own points.
Rect inList(const ListView& list, const Node* item) {
    // The bounding box is in the inner container's points. Scrolling moves that container, so
    // adding its position gives where the item appears within the list.
    Rect r = item->getBoundingBox();
    r.origin += list.getInnerContainer()->getPosition();
    return r;
}

struct LayoutCase {
    std::string name;
    ListView::Direction direction;
    ListView::Gravity gravity;
    // Expected bottom-left corners of the first and the second item, in that order.
    std::vector<Vec2> origins;
};

class ListLayoutTable : public InputTestScene, public ::testing::WithParamInterface<LayoutCase> {};

// A 100 x 100 list holding a 40 x 30 item and a 30 x 20 item anchored at its centre, 5 apart.
TEST_P(ListLayoutTable, PlacesItemsAlongTheAxisWithMarginAndGravity) {
    const LayoutCase& c = GetParam();
    ListView* list = ListView::create(c.direction, {100, 100});
    list->setItemsMargin(5);
    list->setGravity(c.gravity);
    Node* first = box({40, 30});
    // The centre anchor puts this item's position 15 points right of and 10 above its corner, so a
    // layout that ignored anchors would misplace it.
    Node* second = box({30, 20}, {0.5f, 0.5f});
    list->pushBackItem(first);
    list->pushBackItem(second);
    EXPECT_EQ(inList(*list, first).origin, c.origins[0]);
    EXPECT_EQ(inList(*list, second).origin, c.origins[1]);
}

// Vertically the first item ends at 100 - 30 = 70 and the second at 70 - 5 - 20 = 45, whatever the
// gravity. Centring gives x of (100 - 40) / 2 = 30 and (100 - 30) / 2 = 35. Horizontally the
// second starts at 40 + 5 = 45, and Start means the top edge: y is 100 - 30 = 70 and 100 - 20 =
// 80.
INSTANTIATE_TEST_SUITE_P(Layout, ListLayoutTable,
                         ::testing::Values(LayoutCase{"VerticalStartIsLeft",
                                                      ListView::Direction::Vertical,
                                                      ListView::Gravity::Start,
                                                      {{0, 70}, {0, 45}}},
                                           LayoutCase{"VerticalCenter",
                                                      ListView::Direction::Vertical,
                                                      ListView::Gravity::Center,
                                                      {{30, 70}, {35, 45}}},
                                           LayoutCase{"VerticalEndIsRight",
                                                      ListView::Direction::Vertical,
                                                      ListView::Gravity::End,
                                                      {{60, 70}, {70, 45}}},
                                           LayoutCase{"HorizontalStartIsTop",
                                                      ListView::Direction::Horizontal,
                                                      ListView::Gravity::Start,
                                                      {{0, 70}, {45, 80}}},
                                           LayoutCase{"HorizontalCenter",
                                                      ListView::Direction::Horizontal,
                                                      ListView::Gravity::Center,
                                                      {{0, 35}, {45, 40}}},
                                           LayoutCase{"HorizontalEndIsBottom",
                                                      ListView::Direction::Horizontal,
                                                      ListView::Gravity::End,
                                                      {{0, 0}, {45, 0}}}),
                         [](const auto& info) { return info.param.name; });

class ListViewTest : public InputTestScene {
protected:
    // A vertical 100 x 100 list at (200, 100) with five 100 x 40 rows: 200 points of content.
    void SetUp() override {
        // Must come first, since it resets the director and creates the scene that the list is
        // added to.
        InputTestScene::SetUp();
        list_ = ListView::create(ListView::Direction::Vertical, {100, 100});
        list_->setPosition(200, 100);
        for (int i = 0; i < 5; ++i)
            list_->pushBackItem(box({100, 40}));
        // Records the event and index as text, so a test can compare the whole sequence of
        // selections at once.
        list_->setSelectionListener([this](ListView*, ListView::SelectionEvent event, int index) {
            events_.push_back((event == ListView::SelectionEvent::Started ? "start:" : "end:") +
                              std::to_string(index));
        });
        scene_->addChild(list_);
    }

    // Moves in two equal steps, so a test can see the scrolling halfway as well as at the end.
    void drag(Vec2 from, Vec2 by) {
        input().touchBegan(0, from);
        input().touchMoved(0, from + by * 0.5f);
        input().touchMoved(0, from + by);
        input().touchEnded(0, from + by);
    }

    ListView* list_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(ListViewTest, FirstItemStartsAtTheTop) {
    // 200 points of content less the 100 that are visible.
    EXPECT_EQ(list_->getMaxScrollOffset(), 100);
    // Y points up, so the first 40-point row hangs from the top at 100 - 40 = 60 and the next one
    // ends at 20.
    EXPECT_EQ(inList(*list_, list_->getItem(0)).origin, Vec2(0, 60));
    EXPECT_EQ(inList(*list_, list_->getItem(1)).origin, Vec2(0, 20));
}

TEST_F(ListViewTest, InsertAtAnIndex) {
    Node* tall = box({100, 60});
    list_->insertItem(tall, 1);
    ASSERT_EQ(list_->getItemCount(), 6u);
    EXPECT_EQ(list_->getItem(1), tall);
    EXPECT_EQ(list_->getIndex(tall), 1);
    // The first row ends at 60 and the new one is 60 high, which puts its bottom at 0. The row
    // after it moves down to -40.
    EXPECT_EQ(inList(*list_, tall).origin, Vec2(0, 0));
    EXPECT_EQ(inList(*list_, list_->getItem(2)).origin, Vec2(0, -40));

    Node* last = box({100, 10});
    // An index past the end appends: with six items already there, the new one gets index 6.
    list_->insertItem(last, 99);
    EXPECT_EQ(list_->getIndex(last), 6);
    list_->insertItem(last, 0);
    EXPECT_EQ(list_->getIndex(last), 6) << "an item already in a list is not added again";
}

TEST_F(ListViewTest, RemoveOneOrAll) {
    Node* second = list_->getItem(1);
    list_->removeItem(0);
    EXPECT_EQ(list_->getItemCount(), 4u);
    EXPECT_EQ(list_->getItem(0), second);
    // The remaining rows close the gap, so the former second row takes the first row's place.
    EXPECT_EQ(inList(*list_, second).origin, Vec2(0, 60));
    // An index that names no item leaves the list as it was.
    list_->removeItem(10);
    EXPECT_EQ(list_->getItemCount(), 4u);
    list_->removeLastItem();
    EXPECT_EQ(list_->getItemCount(), 3u);
    list_->removeAllItems();
    EXPECT_EQ(list_->getItemCount(), 0u);
    EXPECT_EQ(list_->getInnerContainer()->getChildrenCount(), 0u);
    // An empty list is shorter than its view, and the limit stays at 0 instead of turning
    // negative.
    EXPECT_EQ(list_->getMaxScrollOffset(), 0);
}

TEST_F(ListViewTest, TapSelectsTheItem) {
    // The list starts at y 100, so this is 70 in its own points, inside the first row's 60 to 100.
    // The later tap at 130 is 30, inside the second row's 20 to 60.
    tap({250, 170});
    EXPECT_EQ(list_->getSelectedIndex(), 0);
    tap({250, 130});
    EXPECT_EQ(list_->getSelectedIndex(), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"start:0", "end:0", "start:1", "end:1"}));
}

struct DragCase {
    std::string name;
    Vec2 by;
    // The index expected after the drag, with -1 for no selection.
    int selected;
    float offset;
};

class ListDragTable : public ListViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ListDragTable, DragScrollsInsteadOfSelecting) {
    // Starts on the second row, so a drag that still counts as a tap selects index 1.
    drag({250, 130}, GetParam().by);
    EXPECT_EQ(list_->getSelectedIndex(), GetParam().selected);
    EXPECT_FLOAT_EQ(list_->getScrollOffset(), GetParam().offset);
}

// Dragging up scrolls forward. Moving 9 points counts as a tap, while 30 scrolls by the full 30
// with nothing taken off for the slop. Moving 300 stops at the limit of 100. A drag that cannot
// scroll, backwards from the start or sideways, still gives up the selection.
INSTANTIATE_TEST_SUITE_P(Drags, ListDragTable,
                         ::testing::Values(DragCase{"SmallWobbleStillSelects", {0, 9}, 1, 0},
                                           DragCase{
                                               "DragDownAtTheStartDoesNotScroll", {0, -30}, -1, 0},
                                           DragCase{"DragPastTheSlopScrolls", {0, 30}, -1, 30},
                                           DragCase{"ScrollStopsAtTheEnd", {0, 300}, -1, 100},
                                           DragCase{"SidewaysDragDoesNotScroll", {30, 0}, -1, 0}),
                         [](const auto& info) { return info.param.name; });

// The selection belongs to the item, so its index goes from 1 to 2 when a row is inserted before
// it and back when that row is removed. Removing the selected item itself clears the selection to
// -1.
TEST_F(ListViewTest, SelectionFollowsItsItemWhenOthersComeAndGo) {
    tap({250, 130});
    ASSERT_EQ(list_->getSelectedIndex(), 1);
    list_->insertItem(box({100, 40}), 0);
    EXPECT_EQ(list_->getSelectedIndex(), 2);
    list_->removeItem(0);
    EXPECT_EQ(list_->getSelectedIndex(), 1);
    list_->removeItem(1);
    EXPECT_EQ(list_->getSelectedIndex(), -1);
}

TEST_F(ListViewTest, ScrolledOutItemsCannotBeTapped) {
    // Moves the rows up by 100, so the second row covers 220 to 260 on screen. The tap at 230
    // falls on it but lies above the list's top edge at 200, and selects nothing.
    list_->setScrollOffset(100);
    // The first row is now above the list's rectangle.
    tap({250, 230});
    EXPECT_EQ(list_->getSelectedIndex(), -1);
    // On the shared edge of two rows: the third covers 180 to 220 and the fourth 140 to 180. The
    // third one is selected.
    tap({250, 180});
    EXPECT_EQ(list_->getSelectedIndex(), 2);
}

TEST_F(ListViewTest, NoScrollWhenDisabledOrWhenAllFits) {
    list_->setScrollEnabled(false);
    drag({250, 130}, {0, 50});
    EXPECT_EQ(list_->getScrollOffset(), 0);
    list_->setScrollEnabled(true);
    // Leaves two rows, 80 points of content in a 100-point view, so there is nothing to scroll
    // even with scrolling enabled again.
    list_->removeItem(0);
    list_->removeItem(0);
    list_->removeItem(0);
    drag({250, 130}, {0, 50});
    EXPECT_EQ(list_->getScrollOffset(), 0);
}

TEST_F(ListViewTest, HorizontalDragToTheLeftScrollsForward) {
    ListView* strip = ListView::create(ListView::Direction::Horizontal, {100, 50});
    // Three 60-point items make 180 points of content in a 100-point view, so the largest offset
    // is 80.
    for (int i = 0; i < 3; ++i)
        strip->pushBackItem(box({60, 50}));
    strip->setPosition(500, 300);
    scene_->addChild(strip);
    drag({580, 320}, {-40, 0});
    EXPECT_FLOAT_EQ(strip->getScrollOffset(), 40);
    // The container moves against the offset: scrolling forward by 40 shifts the content 40 points
    // to the left.
    EXPECT_FLOAT_EQ(strip->getInnerContainer()->getPositionX(), -40);
    strip->scrollToEnd();
    EXPECT_FLOAT_EQ(strip->getScrollOffset(), 80);
}

TEST_F(ListViewTest, ScrollListenerHearsEveryChange) {
    std::vector<float> offsets;
    list_->setScrollListener([&offsets](ListView*, float offset) { offsets.push_back(offset); });
    drag({250, 130}, {0, 40});
    list_->scrollToEnd();
    // Already at the end, so the offset does not change and the listener is not called.
    list_->scrollToEnd();
    // The two moves of the drag report 20 and 40, the first scrollToEnd reports 100, and lifting
    // the finger adds nothing.
    EXPECT_EQ(offsets, (std::vector<float>{20, 40, 100}));
}

TEST_F(ListViewTest, BounceGoesPastTheStartAndSpringsBack) {
    list_->setBounceEnabled(true);
    input().touchBegan(0, {250, 150});
    // Dragging down at the start asks for an offset below 0, which is refused unless bouncing is
    // enabled.
    input().touchMoved(0, {250, 140});
    input().touchMoved(0, {250, 120});
    // Checks the direction alone, so how far the content may be pulled past its start is left
    // open.
    EXPECT_LT(list_->getScrollOffset(), 0);
    input().touchEnded(0, {250, 120});
    // Two seconds of frames, enough for the list to come to rest. The offset has to end at exactly
    // 0, not just near it.
    for (int i = 0; i < 120; ++i)
        advance(1.0 / 60);
    EXPECT_EQ(list_->getScrollOffset(), 0);
}

TEST_F(ListViewTest, WidgetRowsOutsideTheListGetNoTouches) {
    ListView* list = ListView::create(ListView::Direction::Vertical, {100, 50});
    list->setPosition(500, 300);
    std::vector<int> began;
    for (int i = 0; i < 3; ++i) {
        Widget* row = Widget::create();
        row->setContentSize({100, 40});
        // The index is captured by value because the loop changes it, while the vector is shared
        // by all three rows.
        row->setTouchListener([&began, i](Widget*, Widget::TouchEvent event, Touch*) {
            if (event == Widget::TouchEvent::Began)
                began.push_back(i);
        });
        list->pushBackItem(row);
    }
    scene_->addChild(list);
    // Row 1 spans 270..310 on screen; only its top 10 points are inside the list.
    tap({550, 305});
    // Also on row 1, but below the list's bottom edge at 300, so the row's own listener must not
    // hear it.
    tap({550, 290});
    EXPECT_EQ(began, (std::vector<int>{1}));
}

// Remembers the clips pushed while drawing.
class ClipRecorder : public RenderBackend {
public:
    void beginFrame(const Viewport&, Color4B) override {}
    void drawTriangles(const Texture*, const Vertex*, int, BlendMode) override {}
    void pushClip(const PolygonSet& stencil, bool inverted) override {
        clips.push_back(stencil);
        // Stays true once an inverted clip has been pushed, whatever comes after it.
        invertedAny = invertedAny || inverted;
    }
    void popClip() override { ++pops; }
    void endFrame() override {}

    std::vector<PolygonSet> clips;
    bool invertedAny = false;
    int pops = 0;
};

TEST_F(ListViewTest, DrawsOnlyInsideItsRectangle) {
    // Declared before the renderer, which is built on it, so it is destroyed after it.
    ClipRecorder backend;
    Renderer renderer(backend);
    renderer.beginFrame({}, {});
    scene_->visit(renderer, Transform{}, 255);
    renderer.endFrame();
    // Stops the test here when no clip was recorded, before the first one is read below.
    ASSERT_EQ(backend.clips.size(), 1u);
    // The clip has to be popped as well, or it would go on cutting whatever is drawn after the
    // list.
    EXPECT_EQ(backend.pops, 1);
    EXPECT_FALSE(backend.invertedAny);
    ASSERT_EQ(backend.clips[0].size(), 1u);
    // The corners are in scene points and run counterclockwise from the list's position at (200,
    // 100) to that position plus its size.
    EXPECT_EQ(backend.clips[0][0],
              (std::vector<Vec2>{{200, 100}, {300, 100}, {300, 200}, {200, 200}}));

    list_->setClippingEnabled(false);
    scene_->visit(renderer, Transform{}, 255);
    // The recorder is not cleared between the visits, so a count still at 1 means the second one
    // pushed no clip.
    EXPECT_EQ(backend.clips.size(), 1u);
}

}  // namespace
