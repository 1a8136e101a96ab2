/*
 * Draws a campaign result into a cairo image and writes it as a PNG. plotCampaign loads the font,
 * makes the surface and hands both to draw, which paints from back to front: target band, grid,
 * bars, win-rate lines, opening days, then labels and legend. Frame turns stage indexes, shares
 * and days into pixels, so the layers line up as long as they take their positions from it.
 * Without the font no picture is made.
 */
#include "CampaignPlot.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// DejaVu Sans, from the fonts-dejavu-core package, read through FreeType: the picture's text
// looks the same on every machine.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The margins leave a plot area of 1280 - 70 - 70 = 1140 by 640 - 70 - 90 = 480 pixels; titles,
// axis labels and the legend go in the margins.
constexpr int kWidth = 1280;
constexpr int kHeight = 640;
constexpr double kLeft = 70;
constexpr double kRight = 70;
constexpr double kTop = 70;
constexpr double kBottom = 90;

struct Colour {
    double r, g, b;
};
constexpr Colour kInk{0.12, 0.13, 0.11};
constexpr Colour kGridLine{0.82, 0.83, 0.8};
constexpr Colour kTarget{0.86, 0.93, 0.84};
constexpr Colour kWithout{0.2, 0.42, 0.75};
constexpr Colour kWith{0.85, 0.45, 0.12};
constexpr Colour kThreeStars{0.93, 0.76, 0.2};
constexpr Colour kDay{0.35, 0.35, 0.35};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void use(cairo_t* cr, Colour colour) {
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
}

// Writes one line with its baseline at y. alignX is the part of the text's width that lies left of
// x: 0 starts it there, 0.5 centres it, 1 ends it there. Taking off x_bearing places the visible
// ink, not the pen's origin, at that spot.
void text(cairo_t* cr, double x, double y, const std::string& words, double size,
          double alignX = 0) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    cairo_move_to(cr, x - extents.width * alignX - extents.x_bearing, y);
    cairo_show_text(cr, words.c_str());
}

// The plot's frame: x from stage 0 to n - 1, the left axis a share 0..1, the right one days.
class Frame {
public:
    // At least one stage is counted so that slot() never divides by zero on an empty campaign.
    // days must be above zero for day(); draw passes 1 or more.
    Frame(std::size_t stages, double days)
        : stages_(std::max<std::size_t>(stages, 1)), days_(days) {}

    // The middle of the stage's slot. With 10 stages a slot is 114 pixels wide, so stage 0 is at
    // 70 + 57 = 127.
    double x(std::size_t stage) const {
        return kLeft + (static_cast<double>(stage) + 0.5) * slot();
    }
    double slot() const { return (kWidth - kLeft - kRight) / static_cast<double>(stages_); }
    // Cairo's y grows downwards, so larger values are subtracted from the bottom edge: share 0 is
    // at 550, 0.5 at 310 and 1 at 70.
    double share(double value) const { return kHeight - kBottom - value * plotHeight(); }
    // Uses the same height as share(), so the last day meets 100 %. With 4 days, day 1 is at 550 -
    // 120 = 430.
    double day(double value) const { return kHeight - kBottom - value / days_ * plotHeight(); }
    double plotHeight() const { return kHeight - kTop - kBottom; }

private:
    std::size_t stages_;
    double days_;
};

// A line through the stages that have the value, dots on each.
void line(cairo_t* cr, const Frame& frame, const CampaignResult& campaign, Colour colour,
          const std::function<double(const StageRecord&)>& value) {
    use(cr, colour);
    cairo_set_line_width(cr, 2.5);
    // False whenever the next point must start a new piece. An unmeasured stage resets it, so the
    // line has a gap there and does not run across a rate that was never taken.
    bool drawing = false;
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        const StageRecord& stage = campaign.stages[i];
        if (!stage.measured) {
            drawing = false;
            continue;
        }
        const double y = frame.share(value(stage));
        drawing ? cairo_line_to(cr, frame.x(i), y) : cairo_move_to(cr, frame.x(i), y);
        drawing = true;
    }
    // Stroking clears the path, so the dots below start fresh. They are a second pass to lie on
    // top of the line, and they are all that shows of a measured stage with no measured neighbour.
    cairo_stroke(cr);
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        if (campaign.stages[i].measured) {
            cairo_arc(cr, frame.x(i), frame.share(value(campaign.stages[i])), 4, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

// The swatch is 18 pixels wide and the label starts 24 from x, leaving a gap of 6. The height is
// fixed, so all entries share one row and the caller spaces them by x.
void legend(cairo_t* cr, double x, Colour colour, const std::string& label) {
    use(cr, colour);
    cairo_rectangle(cr, x, 30, 18, 12);
    cairo_fill(cr);
    use(cr, kInk);
    text(cr, x + 24, 41, label, 14);
}

// Cuts the folder, a leading "level_" and everything from the first dot: "maps/level_12.plist"
// gives "12". A name without the prefix or a dot keeps that part as it is.
std::string stageName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string prefix = "level_";
    if (name.rfind(prefix, 0) == 0)
        name = name.substr(prefix.size());
    const std::size_t dot = name.find('.');
    return name.substr(0, dot);
}

// The font file as a cairo face; empty when it cannot be read. The FreeType face lives as long
// as cairo keeps the face (its caches may outlive this object), and goes with it.
class Font {
public:
    Font() {
        auto loaded = std::make_unique<FreeType>();
        if (FT_Init_FreeType(&loaded->library) != 0) {
            // The handles are set back to null after a failed call so that ~FreeType, run by the
            // unique_ptr on return, does not free something that was never made.
            loaded->library = nullptr;
            return;
        }
        if (FT_New_Face(loaded->library, kFont, 0, &loaded->face) != 0) {
            loaded->face = nullptr;
            return;
        }
        face_ = cairo_ft_font_face_create_for_ft_face(loaded->face, 0);
        // Cairo tells user data apart by the key's address, not its content, so the key must be
        // static.
        static const cairo_user_data_key_t key{};
        // From here on cairo calls release when the face's last reference goes. If attaching
        // fails, cairo has not taken the FreeType objects: the cairo face is dropped first, while
        // they still exist, and the unique_ptr then frees them.
        if (cairo_font_face_set_user_data(face_, &key, loaded.get(), &FreeType::release) !=
            CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face_);
            face_ = nullptr;
            return;
        }
        // Given up only after cairo has accepted ownership; doing it earlier would leak on the
        // failure path, and not doing it would free the face twice.
        loaded.release();
    }
    ~Font() {
        if (face_)
            cairo_font_face_destroy(face_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    cairo_font_face_t* face() const { return face_; }

private:
    struct FreeType {
        ~FreeType() {
            // The face goes before its library, because FT_Done_FreeType also destroys the faces
            // still open in it.
            if (face)
                FT_Done_Face(face);
            if (library)
                FT_Done_FreeType(library);
        }
        static void release(void* freeType) { delete static_cast<FreeType*>(freeType); }

        FT_Library library = nullptr;
        FT_Face face = nullptr;
    };

    cairo_font_face_t* face_ = nullptr;
};

void draw(cairo_t* cr, const CampaignResult& campaign, cairo_font_face_t* font) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_face(cr, font);
    // Starting from 1 keeps the day axis from having no length. A stage that never opened has a
    // negative time and cannot raise the maximum; one opened at hour 76.8 is day 3.2, which gives
    // an axis of 4 days.
    double lastDay = 1;
    for (const StageRecord& stage : campaign.stages)
        lastDay = std::max(lastDay, stage.openedAtHours / 24);
    const double days = std::ceil(lastDay);
    const Frame frame(campaign.stages.size(), days);

    // The target band of the win rate without powers, and the share grid lines.
    use(cr, kTarget);
    // The rectangle starts at its upper edge, share 0.9 at y 118, and reaches down to 0.4 at y
    // 358, so the height is the lower share's y minus the upper one's.
    cairo_rectangle(cr, kLeft, frame.share(0.9), kWidth - kLeft - kRight,
                    frame.share(0.4) - frame.share(0.9));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        use(cr, kGridLine);
        cairo_move_to(cr, kLeft, frame.share(tenth / 10.0));
        cairo_line_to(cr, kWidth - kRight, frame.share(tenth / 10.0));
        cairo_stroke(cr);
        use(cr, kInk);
        text(cr, kLeft - 8, frame.share(tenth / 10.0) + 5, std::to_string(tenth * 10) + " %", 13,
             1);
    }
    for (int day = 0; day <= static_cast<int>(days); ++day) {
        use(cr, kDay);
        text(cr, kWidth - kRight + 8, frame.day(day) + 5, "day " + std::to_string(day), 13);
    }

    // The three-star share of the wins, as bars.
    use(cr, kThreeStars);
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        const StageRecord& stage = campaign.stages[i];
        if (!stage.measured)
            continue;
        // The bar hangs from its top down to the zero line and takes 60 % of the slot, which
        // leaves gaps between neighbours. Drawn before the lines so that it does not hide them.
        const double top = frame.share(stage.withPowers.threeStarRate);
        cairo_rectangle(cr, frame.x(i) - frame.slot() * 0.3, top, frame.slot() * 0.6,
                        frame.share(0) - top);
        cairo_fill(cr);
    }
    line(cr, frame, campaign, kWithout,
         [](const StageRecord& stage) { return stage.withoutPowers.winRate; });
    line(cr, frame, campaign, kWith,
         [](const StageRecord& stage) { return stage.withPowers.winRate; });

    // The day each stage opened, as a step line on the right-hand axis.
    use(cr, kDay);
    cairo_set_line_width(cr, 2);
    const double dashes[] = {6, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    bool drawing = false;
    for (std::size_t i = 0; i < campaign.stages.size(); ++i) {
        const double opened = campaign.stages[i].openedAtHours;
        // A negative time means the stage never opened; the step line ends at the first such
        // stage.
        if (opened < 0)
            break;
        const double y = frame.day(opened / 24);
        const double left = frame.x(i) - frame.slot() / 2;
        // Each stage gets a level piece as wide as its slot. One slot's right edge is the next
        // one's left edge, so the joining line is vertical and forms the step.
        drawing ? cairo_line_to(cr, left, y) : cairo_move_to(cr, left, y);
        cairo_line_to(cr, left + frame.slot(), y);
        drawing = true;
    }
    cairo_stroke(cr);
    // A dash count of zero switches the context back to solid lines.
    cairo_set_dash(cr, nullptr, 0, 0);

    use(cr, kInk);
    for (std::size_t i = 0; i < campaign.stages.size(); ++i)
        text(cr, frame.x(i), kHeight - kBottom + 20, stageName(campaign.stages[i].path), 12, 0.5);
    char title[160];
    std::snprintf(title, sizeof title,
                  "The campaign with %d sessions of %d minutes a day: %s in %.1f days, %.0f %% "
                  "of session time waiting",
                  campaign.sessionsPerDay, campaign.sessionMinutes,
                  campaign.finished ? "won" : "not won", campaign.days,
                  campaign.waitingShare * 100);
    text(cr, kWidth / 2.0, kHeight - 30, title, 16, 0.5);
    legend(cr, kLeft, kWithout, "win rate at opening");
    legend(cr, kLeft + 230, kWith, "with the powers held");
    legend(cr, kLeft + 460, kThreeStars, "3-star share of those wins");
    legend(cr, kLeft + 720, kTarget, "40-90 % band");
    use(cr, kDay);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, dashes, 2, 0);
    // As long as a swatch and at its middle height, so the dashed sample sits in the same row as
    // the coloured boxes.
    cairo_move_to(cr, kLeft + 900, 36);
    cairo_line_to(cr, kLeft + 918, 36);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    use(cr, kInk);
    text(cr, kLeft + 924, 41, "day it opened (right)", 14);
}

}  // namespace

bool plotCampaign(const CampaignResult& campaign, const std::string& path) {
    const Font font;
    if (!font.face())
        return false;
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight),
                          &cairo_surface_destroy);
    {
        // The context lives only in this block, so drawing has ended and its hold on the surface
        // is gone before the PNG is written.
        const Context cr(cairo_create(surface.get()), &cairo_destroy);
        draw(cr.get(), campaign, font.face());
    }
    // A surface that could not be made carries an error status, which comes back from this call,
    // so that failure also returns false.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
