/*
 * Gathers what a player can see and touch in the running scene. survey() first sends a Walker
 * through the node tree, which records texts and pictures with their boxes on the design screen
 * and their place in the drawing order; it then turns the input dispatcher's touch handlers into
 * touch targets. The two halves share only the Survey they fill and the box helpers at the end. A
 * survey holds plain pointers to the nodes, so it must be used while those nodes are alive.
 */
#include "robot/SceneSurvey.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SystemLabel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "ui/ProgressBar.h"

namespace SceneSurvey {

namespace {

// A node's layer counts as one that takes touches anywhere when it covers this much of the
// screen.
constexpr float kFieldShareOfScreen = 0.9f;
// A colour layer this opaque or more keeps what is under it from being read.
constexpr float kCoveringShade = 0.35f;

// The box about everything a draw node has filled, in its own points; empty when it holds none.
engine::Rect filledBox(const engine::DrawNode& shapes) {
    // The first point sets the bounds; starting from zero would stretch the box to the origin,
    // making points from x 10 to 30 read as 0 to 30. Without points the box has no size, which
    // isEmpty catches.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& polygon : shapes.getFilledPolygons()) {
        for (const engine::Vec2& point : polygon) {
            minX = any ? std::min(minX, point.x) : point.x;
            minY = any ? std::min(minY, point.y) : point.y;
            maxX = any ? std::max(maxX, point.x) : point.x;
            maxY = any ? std::max(maxY, point.y) : point.y;
            any = true;
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool hasText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// How tall one point of the node is on the design screen.
float verticalScale(const engine::Node& node) {
    const engine::Transform world = node.nodeToWorldTransform();
    // The length of the node's vertical unit after the transform, so a rotation does not change
    // it: a line height of 7 in a node scaled by 2 counts as 14.
    return std::hypot(world.c, world.d);
}

// The children in the order they are drawn: by z, and by arrival among equal z.
std::vector<const engine::Node*> inDrawingOrder(const engine::Node& node) {
    std::vector<const engine::Node*> children;
    for (const auto& child : node.getChildren())
        children.push_back(child.get());
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) {
                         return a->getZOrder() < b->getZOrder();
                     });
    return children;
}

// What the clipping lists above a node leave visible.
engine::Rect clipAbove(const engine::Node& node) {
    engine::Rect clip = kEverywhere;
    // Starts at the parent, so a list is not clipped by its own box. Nested lists narrow the clip
    // in turn.
    for (const engine::Node* up = node.getParent(); up; up = up->getParent()) {
        const auto* touchable = dynamic_cast<const engine::TouchNode*>(up);
        if (touchable && touchable->clipsChildren())
            clip = intersection(clip, worldBox(*up));
    }
    return clip;
}

// Numbers nodes in the order they are drawn. The counter rises for each node passed to record,
// even one that adds nothing to the survey, so indexes have gaps but still compare correctly. A
// survey needs a single Walker, or its indexes would start again from 0.
class Walker {
public:
    explicit Walker(Survey& out) : out_(out) {}

    void visit(const engine::Node& node, float parentOpacity, const engine::Rect& clip,
               bool scrolling) {
        // An invisible node hides its whole subtree.
        if (!node.isVisible())
            return;
        // Opacity multiplies down the tree: a node at 51 of 255 under a parent at 0.5 ends at 0.1.
        const float opacity = parentOpacity * static_cast<float>(node.getOpacity()) / 255.0f;
        engine::Rect childClip = clip;
        const auto* touchable = dynamic_cast<const engine::TouchNode*>(&node);
        if (touchable && touchable->clipsChildren())
            childClip = intersection(clip, worldBox(node));
        const engine::Rect box = worldBox(node);
        // A node over a point larger than the screen either way is taken for a world that scrolls,
        // and the mark passes to all below it. The node itself keeps the mark it was given, just
        // as it keeps the clip from above while its children get the narrowed one.
        const bool childScrolling = scrolling || box.size.width > kScreen.size.width + 1 ||
                                    box.size.height > kScreen.size.height + 1;

        const std::vector<const engine::Node*> children = inDrawingOrder(node);
        // The two loops share one iterator over the sorted children: those with a negative z are
        // drawn before the node, the rest after it. Recording the node between them gives it an
        // index that matches what lies over what.
        auto child = children.begin();
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
            visit(**child, opacity, childClip, childScrolling);
        if (opacity > 0)
            record(node, opacity, clip, scrolling);
        for (; child != children.end(); ++child)
            visit(**child, opacity, childClip, childScrolling);
    }

private:
    // The first type that fits decides and returns, even when the node has nothing to show. A node
    // of none of these types only uses up an index.
    void record(const engine::Node& node, float opacity, const engine::Rect& clip, bool scrolling) {
        const int index = order_++;
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            if (hasText(label->getString()) && label->hasFont()) {
                out_.texts.push_back(
                    {&node, label->getString(), worldBox(node, label->getTextBounds()), clip,
                     label->getLineHeight() * verticalScale(node), scrolling, index});
            }
            return;
        }
        if (const auto* label = dynamic_cast<const engine::SystemLabel*>(&node)) {
            if (hasText(label->getString())) {
                // The font size stands for the line height here, and the node's whole box for the
                // text's bounds.
                out_.texts.push_back({&node, label->getString(), worldBox(node), clip,
                                      label->getFontSize() * verticalScale(node), scrolling,
                                      index});
            }
            return;
        }
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            // Only a sprite that is all but opaque counts as hiding the texts under it.
            if (sprite->getTexture())
                out_.pictures.push_back({&node, worldBox(node), index, opacity >= 0.99f, false});
            return;
        }
        if (dynamic_cast<const engine::MenuItem*>(&node)) {
            // Marked as a button, which plateOf looks for, and not as covering; a sprite inside it
            // is judged by itself when the walk reaches it.
            out_.pictures.push_back({&node, worldBox(node), index, false, true});
            return;
        }
        if (const auto* shapes = dynamic_cast<const engine::DrawNode*>(&node)) {
            // A plate drawn as shapes, such as the rounded one under the forecast's count.
            const engine::Rect drawn = filledBox(*shapes);
            if (!isEmpty(drawn))
                out_.pictures.push_back({&node, worldBox(node, drawn), index, false, false});
            return;
        }
        // A shade needs far less opacity than a sprite to count as covering: under opaque parents,
        // 90 of 255 (0.353) does and 89 (0.349) does not.
        if (dynamic_cast<const engine::LayerColor*>(&node) && !isEmpty(worldBox(node))) {
            out_.pictures.push_back(
                {&node, worldBox(node), index, opacity >= kCoveringShade, false});
        }
    }

    Survey& out_;
    int order_ = 0;
};

// Keeps both boxes: the full area, by which sizes are judged, and the visible part, where a tap
// can land. A target with nothing visible is left out.
void addTarget(Survey& out, const engine::Node& node, TargetKind kind, const engine::Rect& area) {
    const engine::Rect visible = intersection(intersection(area, clipAbove(node)), kScreen);
    if (!isEmpty(visible))
        out.targets.push_back({&node, kind, area, visible});
}

void addTargets(Survey& out, engine::InputHandler& handler) {
    const engine::Node* node = handler.inputNode();
    if (!node)
        return;
    // Each kind below returns once it matches, so a disabled menu or list adds nothing instead of
    // falling through to the plain area at the end.
    if (const auto* menu = dynamic_cast<const engine::Menu*>(node)) {
        if (!menu->isEnabled())
            return;
        for (const auto& child : menu->getChildren()) {
            // The touch box is in the menu's coordinates, so the menu's transform is the one to
            // apply, not the item's.
            const auto* item = dynamic_cast<const engine::MenuItem*>(child.get());
            // A small button takes touches over a padded area about its picture.
            if (item && item->isVisible() && item->isEnabled())
                addTarget(out, *item, TargetKind::Button, worldBox(*menu, item->getTouchBox()));
        }
        return;
    }
    if (const auto* list = dynamic_cast<const engine::ListView*>(node)) {
        if (!list->isEnabled())
            return;
        // The items are the targets, not the list; addTarget drops those scrolled out of view.
        for (std::size_t i = 0; i < list->getItemCount(); ++i) {
            const engine::Node* item = list->getItem(i);
            if (item && item->isVisible())
                addTarget(out, *item, TargetKind::Item, worldBox(*item));
        }
        return;
    }
    if (const auto* touchable = dynamic_cast<const engine::TouchNode*>(node)) {
        if (touchable->isEnabled())
            addTarget(out, *node, TargetKind::Widget, worldBox(*node));
        return;
    }
    // A progress bar takes taps over a box taller than its picture.
    const auto* bar = dynamic_cast<const ProgressBar*>(node);
    const engine::Rect area = bar ? worldBox(*node, bar->getTouchBox()) : worldBox(*node);
    const engine::Rect onScreen = intersection(area, kScreen);
    // Measured on the part within the screen, so a world larger than the screen is judged by what
    // shows. On 960 x 540, an area of 960 x 490 is a field and one of 960 x 480 is not.
    const bool field = onScreen.size.width * onScreen.size.height >=
                       kFieldShareOfScreen * kScreen.size.width * kScreen.size.height;
    addTarget(out, *node, field ? TargetKind::Field : TargetKind::Area, area);
}

}  // namespace

Survey survey() {
    Survey out;
    engine::Director& director = engine::Director::instance();
    const engine::Scene* scene = director.getRunningScene();
    if (!scene)
        return out;
    Walker(out).visit(*scene, 1.0f, kEverywhere, false);
    // Targets keep the dispatcher's order of handlers, which decides the one buttonReading finds
    // first.
    for (engine::InputHandler* handler : director.getInputDispatcher().touchHandlersInOrder())
        addTargets(out, *handler);
    return out;
}

// The text must match exactly and its middle must lie in the button's visible part. The result
// points into the given survey's targets and is valid only as long as they are.
const TouchTarget* buttonReading(const Survey& survey, const std::string& text) {
    for (const TouchTarget& target : survey.targets) {
        if (target.kind != TargetKind::Button)
            continue;
        for (const ShownText& shown : survey.texts) {
            if (shown.text == text && target.visibleArea.contains(centre(shown.box)))
                return &target;
        }
    }
    return nullptr;
}

engine::Rect worldBox(const engine::Node& node, const engine::Rect& local) {
    const engine::Transform world = node.nodeToWorldTransform();
    // All four corners are needed because a rotated box no longer has its extremes at two of them:
    // a 10 x 10 square turned by 45 degrees gives a box about 14 x 14.
    const engine::Vec2 corners[4] = {
        world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
        world.apply({local.minX(), local.maxY()}), world.apply({local.maxX(), local.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect worldBox(const engine::Node& node) {
    return worldBox(node, {{0, 0}, node.getContentSize()});
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.minX(), b.minX());
    const float minY = std::max(a.minY(), b.minY());
    const float maxX = std::min(a.maxX(), b.maxX());
    const float maxY = std::min(a.maxY(), b.maxY());
    // Boxes that are apart or only share an edge (0 to 10 and 10 to 20) give a zero size, never a
    // negative one, so the result can be intersected again and stays empty.
    if (maxX <= minX || maxY <= minY)
        return {minX, minY, 0, 0};
    return {minX, minY, maxX - minX, maxY - minY};
}

bool isEmpty(const engine::Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

// The slack widens the outer box on each side: with a slack of 1, -1 to 101 is inside 0 to 100 and
// -1.5 to 100 is not.
bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

engine::Vec2 centre(const engine::Rect& box) {
    return {box.midX(), box.midY()};
}

}  // namespace SceneSurvey
