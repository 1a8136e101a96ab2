/*
 * Delivers events queued by the caller in place of a real window's, and passes picture decoding
 * and text drawing to the SDL media helpers.
 */
#include "headless/HeadlessPlatform.h"

#include <utility>

#include "engine/app/Platforms.h"
#include "sdl/SdlMedia.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Size pixels) : pixels_(pixels), frames_(pixels) {}

std::vector<InputEvent> HeadlessPlatform::pollEvents() {
    // Leaves the queue empty, so each event is delivered once.
    return std::exchange(queued_, {});
}

std::unique_ptr<Image> HeadlessPlatform::decodeImage(const std::string& path) {
    return decodeImageFile(path);
}

std::unique_ptr<Image> HeadlessPlatform::renderText(const TextStyle& style,
                                                    const std::string& utf8) {
    return renderTextImage(style, utf8);
}

std::unique_ptr<Platform> makeHeadlessPlatform(Size pixels) {
    return std::make_unique<HeadlessPlatform>(pixels);
}

}  // namespace engine
