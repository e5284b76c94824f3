#include "hosts/desktop/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "hosts/desktop/HostedGame.h"
#include "hosts/desktop/LinkOpener.h"
#include "hosts/desktop/WindowSystem.h"

namespace tide7 {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(Director::kStep));
// Fingers count from 0.
constexpr int kMouseTouchId = -1;
constexpr int kSmallestWindow = 100;
// While the window is dragged its size may change during every frame: a frame is drawn again for a new size at most
// this often, and then shown as it is.
constexpr int kMostRedrawsForSize = 3;

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
    {SDL_GL_STENCIL_SIZE, 8},
};

// Without a display SDL falls back on a driver that shows nothing, which is of use only when asked for.
bool startVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
    SDL_SetError("neither X11 nor Wayland answers");
    return false;
}

// Not SDL's: that one says a link was opened as soon as the desktop's opener has started, even when it then fails.
LinkOpener& linkOpener() {
    static LinkOpener opener;
    return opener;
}

void postText(std::string text) {
    Director::instance()->postInput([text = std::move(text)] { Keyboard::instance()->insertText(text); });
}

}  // namespace

Window::Window(Size logical) : logical_(logical) {}

std::unique_ptr<Window> Window::open(Size logical) {
    std::unique_ptr<Window> self(new Window(logical));
    if (!startVideo()) {
        logError("There is no display to open a window on: %s", SDL_GetError());
        return nullptr;
    }
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    self->window_ = SDL_CreateWindow("Bluefin Bay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(logical.width), static_cast<int>(logical.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->window_) self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        logError("No window with OpenGL ES 2.0 can be opened: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(self->window_, kSmallestWindow, kSmallestWindow);
    blankOnResize(self->window_);
    SDL_GL_SetSwapInterval(1);
    self->renderer_ = std::make_unique<Renderer>();
    self->fitViewport();
    Director::instance()->setRenderer(self->renderer_.get());
    Director::instance()->addReplySource([] { linkOpener().poll(); });

    SDL_StopTextInput();
    Keyboard::instance()->setVisibilityHook([](bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); });
    return self;
}

Window::~Window() {
    Keyboard::instance()->setVisibilityHook(nullptr);
    Director::instance()->setRenderer(nullptr);
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Desktop Window::desktop() {
    return {
        .openLink = [](const std::string& link, LinkOpener::Done done) { linkOpener().open(link, std::move(done)); },
        .copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

void Window::run(HostedGame& game) {
    Director* director = Director::instance();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!closed_ && !director->hasEnded()) {
        SDL_Event event;
        if (game.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event, game);
            continue;
        }
        const Clock::time_point now = Clock::now();
        const Seconds passed = now - std::exchange(lastFrame, now);
        // The server may have resized the window before SDL has heard of it. The window is blank from then until
        // a frame of its new size comes, which is drawn at once rather than at the next step.
        fitViewport();
        const bool resized = surface_ != shown_;
        const int steps = director->advance(passed.count());
        if (steps == 0 && resized) director->drawFrame();
        if (steps > 0 || resized) present();
        // Where the swap has waited for the display, there is nothing left to sleep.
        nextFrame = std::max(nextFrame + kFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::present() {
    Director* director = Director::instance();
    // The drawing may still be under way, and the window may change its size meanwhile: the size is asked for once
    // it is done, just before the swap.
    glFinish();
    for (int redraws = 0; redraws < kMostRedrawsForSize && fitViewport(); ++redraws) {
        // The window changed its size while the frame was drawn, and the frame would show small or cropped. Its
        // buffers take the new size only after a swap, and the server has blanked the window black: a black frame
        // goes first, so that the window stays blank until the frame of its new size.
        renderer_->beginFrame(director->windowSize());
        renderer_->endFrame();
        SDL_GL_SwapWindow(window_);
        director->drawFrame();
        glFinish();
    }
    SDL_GL_SwapWindow(window_);
    shown_ = surface_;
}

void Window::handle(const SDL_Event& event, HostedGame& game) {
    const auto postFinger = [&](TouchPhase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        postTouch(phase, static_cast<int>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
    };
    const auto postButton = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) postMouse(phase, event.button.x, event.button.y);
    };
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window, game); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: postText(event.text.text); break;
        case SDL_FINGERDOWN: postFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: postFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: postFinger(TouchPhase::Ended); break;
        case SDL_MOUSEBUTTONDOWN: postButton(TouchPhase::Began); break;
        case SDL_MOUSEBUTTONUP: postButton(TouchPhase::Ended); break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) postMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        default: break;
    }
}

void Window::handleWindowChange(const SDL_WindowEvent& event, HostedGame& game) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: fitViewport(); break;
        case SDL_WINDOWEVENT_MINIMIZED: game.setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: game.setInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Director::instance()->postInput([] { TouchDispatcher::instance()->cancelAll(); });
            break;
        default: break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) Director::instance()->postInput([] { Keyboard::instance()->deleteBackward(); });
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) Director::instance()->postBackKey();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) postText("\n");
    if (key == SDLK_F11) toggleFullScreen();
}

void Window::toggleFullScreen() {
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Where no window manager takes the window back to its size, nothing would tell the game that it has it.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    fitViewport();
}

void Window::postMouse(TouchPhase phase, int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    postTouch(phase, kMouseTouchId, {1.0 * x / width, 1.0 * y / height});
}

void Window::postTouch(TouchPhase phase, int id, Point share) const {
    const Viewport view = renderer_->viewport();
    const Point pixel(share.x * surface_.width, (1 - share.y) * surface_.height);
    const Point location((pixel.x - view.x) * logical_.width / view.width,
                         (pixel.y - view.y) * logical_.height / view.height);
    // The black bars are no part of the screen.
    if (phase == TouchPhase::Began && !Rect({}, logical_).contains(location)) return;
    Director::instance()->postTouch(phase, id, location);
}

bool Window::fitViewport() {
    const PixelSize pixels = drawableSize(window_);
    const Size surface(pixels.width, pixels.height);
    if (surface == surface_) return false;
    logInfo("The window draws %d x %d pixels.", pixels.width, pixels.height);
    surface_ = surface;
    const Viewport shown = Viewport::letterbox(pixels, logical_);
    renderer_->setViewport(shown);
    TextureCache::instance()->fitDrawable({shown.width, shown.height});
    return true;
}

}  // namespace tide7
