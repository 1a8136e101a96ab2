// A transparent picture in memory that cairo draws on and that is saved as a PNG file.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace assetgen {

// Owns a 32-bit image surface and its drawing context; starts fully transparent.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The drawing context, valid as long as the canvas.
    cairo_t* context() const { return context_.get(); }

    // Writes the picture; false when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* context) const { cairo_destroy(context); }
    };

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    std::unique_ptr<cairo_t, ContextDeleter> context_;
};

}  // namespace assetgen
