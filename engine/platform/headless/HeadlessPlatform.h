// A machine with no window and no sound device: tests, tools and the headless demo run on it.
#pragma once

#include <vector>

#include "engine/platform/Platform.h"
#include "headless/HeadlessRenderBackend.h"
#include "headless/SilentAudio.h"

namespace engine {

class HeadlessPlatform final : public Platform {
public:
    // A pretend window of `pixels` (the design size unless told otherwise).
    explicit HeadlessPlatform(Size pixels = {960, 540});

    bool isHeadless() const override { return true; }
    Size windowPixels() const override { return pixels_; }
    std::vector<InputEvent> pollEvents() override;
    RenderBackend& renderer() override { return frames_; }
    AudioBackend& audio() override { return audio_; }
    std::unique_ptr<Image> decodeImage(const std::string& path) override;
    std::unique_ptr<Image> renderText(const TextStyle& style, const std::string& utf8) override;
    void requestScreenshot(const std::string& path) override { frames_.captureNextFrame(path); }
    void waitForNextFrame(double) override {}

    // Queues an event, in window pixels, for the next pollEvents (as a machine would send it).
    void queueEvent(const InputEvent& event) { queued_.push_back(event); }
    HeadlessRenderBackend& frames() { return frames_; }
    SilentAudio& silentAudio() { return audio_; }

private:
    Size pixels_;
    HeadlessRenderBackend frames_;
    SilentAudio audio_;
    std::vector<InputEvent> queued_;
};

}  // namespace engine
