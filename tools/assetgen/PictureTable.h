// Every picture the game shows, by output path and size, with the function that draws it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Draw.h"

namespace assetgen {

// Draws a picture on a transparent canvas whose whole area is `bounds`.
using DrawPicture = std::function<void(cairo_t* context, const Rect& bounds)>;

struct Picture {
    std::string path;  // below the resource folder, for example "load/bg.png"
    int width;
    int height;
    DrawPicture draw;
};

// The table of pictures. To add one: write its drawing function beside the others of its screen
// and add a row here, or to the screen's own table (`std::vector<Picture> <screen>Pictures()` in
// its <Screen>Pictures.h), which pictureTable() appends with one line.
std::vector<Picture> pictureTable();

}  // namespace assetgen
