/*
 * Opens the SDL window with its renderer, turns SDL's events into the engine's and paces the
 * frames. An instance comes only from open, which starts the video subsystem and hands the
 * finished window and renderer to the constructor; the destructor takes everything down in
 * reverse. Polling drains SDL's queue through translate, which passes window events on to
 * translateWindowEvent, and both report background changes through setBackground. The held mouse
 * button, the fingers down and the background state are remembered between events, and positions
 * leave here in output pixels, not in window units.
 */
#include "sdl/SdlPlatform.h"

#include <algorithm>

#include "engine/app/Platforms.h"
#include "engine/core/Log.h"
#include "sdl/SdlMedia.h"

namespace engine {

namespace {

// Escape and Android's back button both become the back key. Keys the game has no use for give
// kKeyNone, which translate drops.
int keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return kKeyBack;
        case SDLK_BACKSPACE:
            return kKeyBackspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return kKeyEnter;
        case SDLK_SPACE:
            return kKeySpace;
        default:
            return kKeyNone;
    }
}

InputEvent eventOf(InputEvent::Type type) {
    InputEvent event;
    event.type = type;
    return event;
}

}  // namespace

// Each failure after video has started must give the subsystem back here, since no SdlPlatform
// exists yet whose destructor would do it.
std::unique_ptr<SdlPlatform> SdlPlatform::open(const std::string& title, Size size,
                                               std::string& error) {
    // SDL would otherwise also report a touch as a mouse event and a mouse press as a finger, and
    // one tap would reach the game twice under two touch ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On a phone the back key is the game's, not the system's (which would close the app), and
    // going to the background reaches the game at once, not only once it comes back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL settles for a driver that shows nothing; that is no window unless it
    // was asked for by name (tests do).
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display, only SDL's " + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL takes this size in window units. On a high-density display the drawing area can be
    // larger, for example 1920x1080 pixels for a 960x540 window, which is why positions go through
    // windowToPixels.
    SdlWindowHandle window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A hardware renderer that can draw into textures and waits for the display's refresh is tried
    // first; any software renderer will do after that.
    SdlRendererHandle renderer(SDL_CreateRenderer(
        window.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = SDL_GetError();
        // The window has to be destroyed before video shuts down, and its handle would otherwise
        // do so only on return.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        log("Drawing with the %s renderer on the %s video driver", info.name,
            SDL_GetCurrentVideoDriver());
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(window), std::move(renderer)));
}

// Members are initialised in the order the class declares them, so renderer_ already holds the
// renderer when the backend borrows it. The true tells the backend to show each finished frame.
SdlPlatform::SdlPlatform(SdlWindowHandle window, SdlRendererHandle renderer)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      backend_(std::make_unique<SdlRenderBackend>(renderer_.get(), true)),
      audio_(std::make_unique<SdlAudio>()),
      frameStart_(SDL_GetPerformanceCounter()) {}

SdlPlatform::~SdlPlatform() {
    // The backend draws with the renderer, which draws in the window; video goes last.
    backend_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks the renderer rather than the window, because only the renderer's output size is in real
// pixels on a high-density display.
Size SdlPlatform::windowPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Scales by output size over window size: with a window 960 units wide and 1920 pixels of output,
// x = 100 becomes 200. The floor of 1 avoids dividing by zero when the window reports no size.
Vec2 SdlPlatform::windowToPixels(float x, float y) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    const Size pixels = windowPixels();
    return {x * pixels.width / std::max(1, windowWidth),
            y * pixels.height / std::max(1, windowHeight)};
}

// Gives the touch id of a finger, handing out a new one only when `allocate` is set; an unknown
// finger otherwise gives -1. Ids are reused: with 1 and 2 down, lifting 1 means the next finger
// down becomes 1 again.
int SdlPlatform::fingerTouchId(SDL_FingerID finger, bool allocate) {
    if (auto found = fingers_.find(finger); found != fingers_.end())
        return found->second;
    if (!allocate)
        return -1;
    int id = 1;  // the smallest id no finger holds (0 is the mouse)
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

std::vector<InputEvent> SdlPlatform::pollEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event, events);
    return events;
}

void SdlPlatform::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
                break;
            mouseDown_ = true;
            // While captured, the mouse keeps reporting outside the window, so a drag that leaves
            // it still moves and still gets its end.
            SDL_CaptureMouse(SDL_TRUE);
            out.push_back(eventOf(Type::TouchBegan));
            out.back().position = windowToPixels(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Movement with no button held is only hovering, and the engine gets no touch event
            // for it.
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            out.push_back(eventOf(Type::TouchMoved));
            out.back().position = windowToPixels(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // An end is sent only for a press that was reported, so began and ended stay paired.
            if (!mouseDown_ || event.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            out.push_back(eventOf(Type::TouchEnded));
            out.back().position = windowToPixels(event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim an id. Movement or lifting of a finger never seen
            // going down gives -1 and is dropped.
            const int id = fingerTouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0)
                break;
            const Type type = event.type == SDL_FINGERDOWN ? Type::TouchBegan
                              : event.type == SDL_FINGERUP ? Type::TouchEnded
                                                           : Type::TouchMoved;
            // The id was read above, so the end event still carries it, while the erase frees it
            // for the next finger.
            if (event.type == SDL_FINGERUP)
                fingers_.erase(event.tfinger.fingerId);
            const Size pixels = windowPixels();
            out.push_back(eventOf(type));
            out.back().touchId = id;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // pixel size directly: 0.5 across 1920 pixels is 960.
            out.back().position = {event.tfinger.x * pixels.width, event.tfinger.y * pixels.height};
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The wheel event is placed where the mouse is now, in window units that still need
            // converting.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float steps = event.wheel.preciseY;
            out.push_back(eventOf(Type::Wheel));
            out.back().position = windowToPixels(static_cast<float>(x), static_cast<float>(y));
            // With reversed scrolling SDL flips the sign of the steps; negating them gives the
            // same direction on every system.
            out.back().amount = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = keyCodeOf(event.key.keysym.sym);
            // Holding a key makes SDL repeat its press; only the first one is passed on.
            if (code == kKeyNone || event.key.repeat)
                break;
            out.push_back(
                eventOf(event.type == SDL_KEYDOWN ? Type::KeyPressed : Type::KeyReleased));
            out.back().keyCode = code;
            break;
        }
        case SDL_WINDOWEVENT:
            translateWindowEvent(event.window, out);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setBackground(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setBackground(false, out);
            break;
        case SDL_QUIT:
            out.push_back(eventOf(Type::Quit));
            break;
        default:
            break;
    }
}

void SdlPlatform::translateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setBackground(false, out);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The new size travels in the event's position. It is read back from the renderer
            // because SDL's event gives it in window units.
            const Size pixels = windowPixels();
            out.push_back(eventOf(Type::Resized));
            out.back().position = {pixels.width, pixels.height};
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(eventOf(Type::Quit));
            break;
        default:
            break;
    }
}

// Only a change is reported, so a minimise followed by a hide sends one Background event, and a
// restore without an earlier hide sends nothing.
void SdlPlatform::setBackground(bool background, std::vector<InputEvent>& out) {
    if (background != background_)
        out.push_back(
            eventOf(background ? InputEvent::Type::Background : InputEvent::Type::Foreground));
    background_ = background;
}

std::unique_ptr<Image> SdlPlatform::decodeImage(const std::string& path) {
    return decodeImageFile(path);
}

std::unique_ptr<Image> SdlPlatform::renderText(const TextStyle& style, const std::string& utf8) {
    return renderTextImage(style, utf8);
}

void SdlPlatform::requestScreenshot(const std::string& path) {
    backend_->requestScreenshot(path);
}

bool SdlPlatform::setWindowIcon(const std::string& path) {
    std::unique_ptr<Image> image = decodeImageFile(path);
    SdlSurfaceHandle icon;
    if (image && !image->empty()) {
        // The surface borrows the image's pixels instead of copying them, so `image` must outlive
        // `icon`; declaring it first ensures that. Each row takes four bytes a pixel, 128 for an
        // icon 32 wide.
        icon.reset(SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width,
                                                      image->height, 32, image->width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
    }
    if (!icon) {
        log("Window icon %s cannot be read", path.c_str());
        return false;
    }
    SDL_SetWindowIcon(window_.get(), icon.get());
    return true;
}

// The time left is counted from the end of the previous wait, so work done since then shortens the
// sleep. At 1/60 second a frame with 10 ms used has about 6.7 left and sleeps 6, since the
// fraction is cut off.
void SdlPlatform::waitForNextFrame(double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 deadline = frameStart_ + static_cast<Uint64>(seconds * frequency);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < deadline) {
        const int milliseconds = static_cast<int>((deadline - now) * 1000 / frequency);
        if (background_) {
            // Passing null leaves the event that woke it in the queue, where the next pollEvents
            // finds it.
            SDL_WaitEventTimeout(nullptr, milliseconds);
        } else if (milliseconds > 0) {
            SDL_Delay(static_cast<Uint32>(milliseconds));
        }
    }
    // Taken afresh rather than set to the deadline, so a late frame does not shorten the ones
    // after it.
    frameStart_ = SDL_GetPerformanceCounter();
}

std::unique_ptr<Platform> openWindowPlatform(const std::string& title, Size pixels,
                                             std::string& error) {
    return SdlPlatform::open(title, pixels, error);
}

}  // namespace engine
