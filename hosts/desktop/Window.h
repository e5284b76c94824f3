#pragma once

#include <memory>

#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "hosts/desktop/HostAnswers.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace tide7 {

class HostedGame;
class Renderer;

// The game's window: it shows the logical size letterboxed, and turns mouse, fingers and keys into input.
class Window {
public:
    // Null, with the reason in the log, without a display or OpenGL ES 2.0.
    static std::unique_ptr<Window> open(Size logical);
    ~Window();

    // The browser and the clipboard.
    static Desktop desktop();
    // Until the game ends or the window is closed.
    void run(HostedGame& game);

private:
    explicit Window(Size logical);

    void handle(const SDL_Event& event, HostedGame& game);
    void handleWindowChange(const SDL_WindowEvent& event, HostedGame& game);
    void handleKey(const SDL_KeyboardEvent& event);
    void toggleFullScreen();
    void postMouse(TouchPhase phase, int x, int y) const;
    // `share` is the place within the window, from (0, 0) at its top left to (1, 1).
    void postTouch(TouchPhase phase, int id, Point share) const;
    // Answers whether the window had another size than the one drawn for.
    bool fitViewport();
    // Swaps in the frame drawn, once it is drawn at the window's present size.
    void present();

    Size logical_;
    Size surface_;
    // The size of the frame that the window shows.
    Size shown_;
    PixelSize windowed_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool closed_ = false;
};

}  // namespace tide7
