#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace tide7 {

// A drawing context and its renderer that need no display: for tests, the driver and the bench.
class OffscreenContext {
public:
    // Null, and an error in the log that says why, when there is no OpenGL ES 2.0.
    // The renderer is the director's for as long as the context lives.
    static std::unique_ptr<OffscreenContext> create(PixelSize pixels);
    ~OffscreenContext();

    Renderer& renderer() { return *renderer_; }

private:
    OffscreenContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace tide7
