// Pictures, text and PNG files through SDL_image and SDL_ttf, behind a header free of SDL types
// so that the headless back end shares them.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

namespace engine {

// Decodes a picture file into straight RGBA; null (with a log line) when it cannot be read.
// Safe from any thread: it never touches a renderer.
std::unique_ptr<Image> decodeImageFile(const std::string& path);

// Draws UTF-8 text with a TrueType font into straight RGBA: wrapped at the style's width when it
// has one (the picture is then that wide and each line is aligned in it). Null (with a log line)
// when the font cannot be read; an empty picture one line high for empty text.
std::unique_ptr<Image> renderTextImage(const TextStyle& style, const std::string& utf8);

// Writes straight RGBA pixels as a PNG file; false (with a log line) when it cannot.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
