/*
 * Paints the rally window's pictures with cairo and lists them as rows of path, width, height and
 * drawer. The drawers here layer panels, gradients and lines inside the bounds they receive, while
 * other rows borrow drawers from the included headers, so a change to one of those shows in this
 * window too. The table only carries the drawers; whoever reads it calls them.
 */
#include "RallyPictures.h"

#include "DeploymentPictures.h"
#include "WindowPictures.h"

namespace assetgen {

namespace {

// The parade ground: a steel frame round trodden sand with faint drill lines.
void drawRallyGridBackground(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(3);
    bevelPanel(context, panel, 20, palette::steel);
    const Rect ground = panel.inset(12);
    bevelPanel(context, ground, 12, palette::khaki);
    cairo_save(context);
    // The gradient below fills a square-cornered rectangle, so this clip is what keeps it and the
    // drill lines inside the rounded ground.
    roundedRectPath(context, ground.inset(3), 10);
    cairo_clip(context);
    cairo_rectangle(context, ground.x, ground.y, ground.width, ground.height);
    fillVertical(context, ground.y, ground.bottom(),
                 {{0, palette::sand.withAlpha(0.5)}, {1, palette::khaki.darker(0.2)}});
    // fillVertical leaves its path in place; without this the stroke below would also outline the
    // ground's rectangle.
    cairo_new_path(context);
    setColour(context, palette::sandLight.withAlpha(0.35));
    cairo_set_line_width(context, 2);
    // Half a step of margin, then a full step: on a ground 310 high the lines fall 24, 72, 120,
    // 168, 216 and 264 below its top.
    for (double y = ground.y + 24; y < ground.bottom(); y += 48) {
        cairo_move_to(context, ground.x, y);
        cairo_line_to(context, ground.x + ground.width, y);
    }
    cairo_stroke(context);
    cairo_restore(context);
}

// The list: a dark olive board the rows stand on.
void drawRallyListView(cairo_t* context, const Rect& bounds) {
    const Rect panel = bounds.inset(3);
    bevelPanel(context, panel, 20, palette::steelDark);
    const Rect board = panel.inset(8);
    roundedRectPath(context, board, 12);
    fillVertical(context, board.y, board.bottom(),
                 {{0, palette::forest}, {1, palette::darkGreen.darker(0.3)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// The deploy button: warm orange, the game writes its text on it.
void drawDeployButton(cairo_t* context, const Rect& bounds) {
    const Rect button = bounds.inset(4);
    glossyButton(context, {button.x, button.y, button.width, button.height - 4}, 18,
                 palette::orange);
}

// The rally scene's close button pressed: the close button, darker.
void drawCloseSelected(cairo_t* context, const Rect& bounds) {
    drawConfirmNoButton(context, bounds);
    // 6.3 is slightly more than a full turn in radians, so the circle closes without a gap.
    cairo_arc(context, bounds.centreX(), bounds.centreY() - 1, bounds.width / 2 - 3, 0, 6.3);
    setColour(context, palette::ink.withAlpha(0.3));
    cairo_fill(context);
}

}  // namespace

std::vector<Picture> rallyPictures() {
    return {
        {"rally/grid_background.png", 400, 340, drawRallyGridBackground},
        {"rally/list_view.png", 210, 340, drawRallyListView},
        {"rally/bucket_off.png", 64, 64, deploymentCell(false)},
        {"rally/bucket_on.png", 64, 64, deploymentCell(true)},
        {"rally/title.png", 320, 64, drawConfirmTitle},
        {"rally/close_btn.png", 60, 60, drawConfirmNoButton},
        {"rally/deploy_btn.png", 170, 58, drawDeployButton},
        {"CloseNormal.png", 60, 60, drawConfirmNoButton},
        {"CloseSelected.png", 60, 60, drawCloseSelected},
    };
}

}  // namespace assetgen
