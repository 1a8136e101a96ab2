// The desktop machine through SDL2: a resizable window, mouse, touch and keys, sound.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlRenderBackend.h"

namespace engine {

class SdlPlatform final : public Platform {
public:
    // Opens a window of `size` pixels titled `title`; null, with the reason in `error`, when no
    // display can be opened.
    static std::unique_ptr<SdlPlatform> open(const std::string& title, Size size,
                                             std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool isHeadless() const override { return false; }
    Size windowPixels() const override;
    // The mouse is finger 0 (left button); touch-screen fingers are 1, 2 ...; Escape is the back
    // key; minimising or hiding the window sends the game to the background.
    std::vector<InputEvent> pollEvents() override;
    RenderBackend& renderer() override { return *backend_; }
    AudioBackend& audio() override { return *audio_; }
    std::unique_ptr<Image> decodeImage(const std::string& path) override;
    std::unique_ptr<Image> renderText(const TextStyle& style, const std::string& utf8) override;
    void requestScreenshot(const std::string& path) override;
    // Sleeps out the rest of the frame; in the background, wakes early for any event.
    void waitForNextFrame(double seconds) override;
    bool setWindowIcon(const std::string& path) override;

private:
    SdlPlatform(SdlWindowHandle window, SdlRendererHandle renderer);
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    // Reports going to the background, or coming back, once however many events say so.
    void setBackground(bool background, std::vector<InputEvent>& out);
    Vec2 windowToPixels(float x, float y) const;
    int fingerTouchId(SDL_FingerID finger, bool allocate);

    SdlWindowHandle window_;
    SdlRendererHandle renderer_;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<SdlAudio> audio_;
    bool mouseDown_ = false;
    bool background_ = false;
    std::map<SDL_FingerID, int> fingers_;  // touch-screen finger -> touch id
    Uint64 frameStart_ = 0;
};

}  // namespace engine
