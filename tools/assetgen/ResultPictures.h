// The window after a battle: two rifles that drop in and cross, a title ribbon, and one to
// three stars for a win; dark, broken rifles, a grey ribbon and a bandaged head for a defeat.
#pragma once

#include <cairo.h>

#include "Draw.h"
#include "PictureTable.h"

namespace assetgen {

// A rifle leaning to the right (first) or to the left (second); broken and dark for a defeat.
void drawResultGun(cairo_t* context, const Rect& bounds, bool second, bool defeat);
// A ribbon with a laurel wreath and a star (win) or with a broken helmet (defeat).
void drawResultTitle(cairo_t* context, const Rect& bounds, bool defeat);
// A large gold star of the result.
void drawResultStar(cairo_t* context, const Rect& bounds);
// The empty slot a result star drops into.
void drawResultStarSlot(cairo_t* context, const Rect& bounds);
// A soldier's bandaged head.
void drawDefeatHead(cairo_t* context, const Rect& bounds);
// The continue button, without its label.
void drawResultContinueButton(cairo_t* context, const Rect& bounds);

inline DrawPicture resultGun(bool second, bool defeat) {
    return [=](cairo_t* context, const Rect& bounds) {
        drawResultGun(context, bounds, second, defeat);
    };
}
inline DrawPicture resultTitle(bool defeat) {
    return [=](cairo_t* context, const Rect& bounds) { drawResultTitle(context, bounds, defeat); };
}

}  // namespace assetgen
