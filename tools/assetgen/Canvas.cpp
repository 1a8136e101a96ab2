/*
 * Pairs an ARGB32 image surface with the cairo context that draws on it, and writes it out as PNG.
 */
#include "Canvas.h"

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {}

bool Canvas::savePng(const std::filesystem::path& file) const {
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(surface_.get());
    return cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
