#include "SettingsPictures.h"

#include <cmath>
#include <numbers>

#include "WindowPictures.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The light symbols on the window's khaki: sand with an ink outline.
void symbol(cairo_t* context) {
    outlined(context, palette::sandLight, 2.5);
}

// The red stroke across a symbol that is switched off.
void struckOut(cairo_t* context, const Rect& bounds) {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, colour] :
         {std::pair{9.0, palette::ink}, std::pair{5.0, palette::red}}) {
        cairo_move_to(context, bounds.x + 7, bounds.bottom() - 7);
        cairo_line_to(context, bounds.x + bounds.width - 7, bounds.y + 7);
        cairo_set_line_width(context, width);
        setColour(context, colour);
        cairo_stroke(context);
    }
}

// The button on the title and on the base: a steel plate with a gear.
void drawSettingsButton(cairo_t* context, const Rect& bounds) {
    glossyButton(context, bounds.inset(3), 14, palette::steel);
    const double cx = bounds.centreX();
    const double cy = bounds.centreY() + 1;
    constexpr int kTeeth = 8;
    const double outer = bounds.width * 0.32;
    const double inner = outer * 0.74;
    // Each tooth is a flat-topped bump on the rim.
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const double from = 2 * kPi * i / (2 * kTeeth);
        const double to = 2 * kPi * (i + 1) / (2 * kTeeth);
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(context, cx + r * std::cos(from), cy + r * std::sin(from));
        } else {
            cairo_line_to(context, cx + r * std::cos(from), cy + r * std::sin(from));
        }
        cairo_line_to(context, cx + r * std::cos(to), cy + r * std::sin(to));
    }
    cairo_close_path(context);
    cairo_new_sub_path(context);
    cairo_arc_negative(context, cx, cy, outer * 0.36, 2 * kPi, 0);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    outlined(context, palette::sandLight, 2.5);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
}

// A band behind each setting of the window: a darker khaki strip let into the panel.
void drawSettingsRow(cairo_t* context, const Rect& bounds) {
    const Rect band = bounds.inset(2);
    roundedRectPath(context, band, 12);
    fillVertical(context, band.y, band.bottom(),
                 {{0, palette::khaki.darker(0.28)},
                  {0.2, palette::khaki.darker(0.16)},
                  {1, palette::khaki.darker(0.1)}});
    setColour(context, palette::ink.withAlpha(0.55));
    cairo_set_line_width(context, 2);
    cairo_stroke(context);
}

// An on/off switch: a green track with the knob to the right, or a dark one with it to the left.
void drawSwitch(cairo_t* context, const Rect& bounds, bool on) {
    const Rect track = bounds.inset(4);
    const double r = track.height / 2;
    roundedRectPath(context, track, r);
    const Colour base = on ? palette::oliveLight : palette::steelDark;
    fillVertical(context, track.y, track.bottom(),
                 {{0, base.darker(0.35)}, {0.45, base}, {1, base.lighter(0.15)}});
    setColour(context, palette::ink);
    cairo_set_line_width(context, 3);
    cairo_stroke(context);
    // A bar for on, a ring for off, on the side the knob leaves free.
    const double markX = on ? track.x + r + 4 : track.x + track.width - r - 4;
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    if (on) {
        cairo_move_to(context, markX, track.centreY() - 9);
        cairo_line_to(context, markX, track.centreY() + 9);
    } else {
        cairo_arc(context, markX, track.centreY(), 8, 0, 2 * kPi);
    }
    setColour(context, on ? palette::sandLight : palette::steelLight);
    cairo_set_line_width(context, 4);
    cairo_stroke(context);
    const double knobX = on ? track.x + track.width - r : track.x + r;
    rimmedDisc(context, knobX, track.centreY(), r - 3, 2.5,
               {{0, palette::white}, {0.5, palette::steelLight}, {1, palette::steel}});
}

// Two beamed notes.
void drawMusicIcon(cairo_t* context, const Rect& bounds, bool on) {
    const double x = bounds.x;
    const double y = bounds.y;
    const double w = bounds.width;
    const double h = bounds.height;
    // The beam and both stems as one shape.
    cairo_move_to(context, x + w * 0.36, y + h * 0.72);
    cairo_line_to(context, x + w * 0.36, y + h * 0.22);
    cairo_line_to(context, x + w * 0.82, y + h * 0.12);
    cairo_line_to(context, x + w * 0.82, y + h * 0.62);
    cairo_line_to(context, x + w * 0.74, y + h * 0.62);
    cairo_line_to(context, x + w * 0.74, y + h * 0.27);
    cairo_line_to(context, x + w * 0.44, y + h * 0.34);
    cairo_line_to(context, x + w * 0.44, y + h * 0.72);
    cairo_close_path(context);
    symbol(context);
    for (const auto& [cx, cy] : {std::pair{0.27, 0.74}, std::pair{0.73, 0.64}}) {
        cairo_save(context);
        cairo_translate(context, x + w * cx, y + h * cy);
        cairo_rotate(context, -0.35);
        cairo_scale(context, w * 0.14, h * 0.1);
        cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(context);
        symbol(context);
    }
    if (!on) {
        struckOut(context, bounds);
    }
}

// A loudspeaker, with sound waves when on.
void drawSoundIcon(cairo_t* context, const Rect& bounds, bool on) {
    const double x = bounds.x;
    const double y = bounds.y;
    const double w = bounds.width;
    const double h = bounds.height;
    cairo_move_to(context, x + w * 0.12, y + h * 0.38);
    cairo_line_to(context, x + w * 0.3, y + h * 0.38);
    cairo_line_to(context, x + w * 0.52, y + h * 0.18);
    cairo_line_to(context, x + w * 0.52, y + h * 0.82);
    cairo_line_to(context, x + w * 0.3, y + h * 0.62);
    cairo_line_to(context, x + w * 0.12, y + h * 0.62);
    cairo_close_path(context);
    symbol(context);
    if (!on) {
        struckOut(context, bounds);
        return;
    }
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (double r : {0.16, 0.3}) {
        cairo_new_sub_path(context);
        cairo_arc(context, x + w * 0.52, y + h * 0.5, w * r, -0.8, 0.8);
        cairo_set_line_width(context, 7);
        setColour(context, palette::ink);
        cairo_stroke_preserve(context);
        cairo_set_line_width(context, 3.5);
        setColour(context, palette::sandLight);
        cairo_stroke(context);
    }
}

// A globe with its meridians and parallels.
void drawLanguageIcon(cairo_t* context, const Rect& bounds) {
    const double cx = bounds.centreX();
    const double cy = bounds.centreY();
    const double r = bounds.width * 0.4;
    rimmedDisc(context, cx, cy, r, 2.5, {{0, Colour::hex(0x6FA7CF)}, {1, Colour::hex(0x2F6289)}});
    setColour(context, palette::sandLight);
    cairo_set_line_width(context, 2);
    for (double squeeze : {0.0, 0.5}) {
        cairo_save(context);
        cairo_translate(context, cx, cy);
        cairo_scale(context, std::max(squeeze, 0.02) * r, r);
        cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(context);
        cairo_stroke(context);
    }
    for (double level : {-0.45, 0.0, 0.45}) {
        const double half = r * std::sqrt(1 - level * level);
        cairo_move_to(context, cx - half, cy + level * r);
        cairo_line_to(context, cx + half, cy + level * r);
        cairo_stroke(context);
    }
}

// The button of a language: gold when it is the one in use, steel otherwise; the game writes
// the language's name on it.
void drawLanguageButton(cairo_t* context, const Rect& bounds, bool chosen) {
    const Rect button = bounds.inset(4);
    glossyButton(context, {button.x, button.y, button.width, button.height - 4}, 16,
                 chosen ? palette::gold : palette::steel);
}

// One member of a family of pictures drawn in two states.
DrawPicture inState(void (*draw)(cairo_t*, const Rect&, bool), bool state) {
    return [draw, state](cairo_t* context, const Rect& bounds) { draw(context, bounds, state); };
}

}  // namespace

std::vector<Picture> settingsPictures() {
    return {
        {"settings/button.png", 64, 64, drawSettingsButton},
        // The window is the confirmation window's panel, made larger for three rows.
        {"settings/background.png", 600, 360, drawConfirmBackground},
        {"settings/row.png", 540, 66, drawSettingsRow},
        {"settings/switch_on.png", 116, 56, inState(drawSwitch, true)},
        {"settings/switch_off.png", 116, 56, inState(drawSwitch, false)},
        {"settings/music_on.png", 48, 48, inState(drawMusicIcon, true)},
        {"settings/music_off.png", 48, 48, inState(drawMusicIcon, false)},
        {"settings/sound_on.png", 48, 48, inState(drawSoundIcon, true)},
        {"settings/sound_off.png", 48, 48, inState(drawSoundIcon, false)},
        {"settings/language.png", 48, 48, drawLanguageIcon},
        {"settings/language_on.png", 136, 58, inState(drawLanguageButton, true)},
        {"settings/language_off.png", 136, 58, inState(drawLanguageButton, false)},
    };
}

}  // namespace assetgen
