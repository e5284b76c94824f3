/*
 * Sets up SDL's offscreen video driver, a hidden window and an OpenGL ES context, then a renderer
 * on top, which it gives to the director. Each step needs the one before, and the destructor
 * undoes them in reverse.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace tide7 {
namespace {

// The driver stays loaded for the process: unloading it would only strand what it has allocated.
bool loadDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // These attributes apply to windows and contexts created later, so they have to be set before
    // create() goes on.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(PixelSize pixels) {
    std::unique_ptr<OffscreenContext> result(new OffscreenContext);
    if (loadDriver()) result->window_ = SDL_CreateWindow("", 0, 0, pixels.width, pixels.height, SDL_WINDOW_OPENGL);
    if (result->window_) result->context_ = SDL_GL_CreateContext(result->window_);
    // Catches a failure of any step above; returning destroys `result`, which frees whatever was
    // made.
    if (!result->context_) {
        logError("cannot draw: OpenGL ES 2.0 is not available (%s). Is Mesa's EGL driver installed?", SDL_GetError());
        return nullptr;
    }
    result->renderer_ = std::make_unique<Renderer>();
    result->renderer_->setViewport({0, 0, pixels.width, pixels.height});
    Director::instance()->setRenderer(result->renderer_.get());
    return result;
}

OffscreenContext::~OffscreenContext() {
    Director* director = Director::instance();
    // Another renderer may have been set since, and that one must stay.
    if (director->renderer() == renderer_.get()) director->setRenderer(nullptr);
    // The renderer goes first, while its context still exists.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace tide7
