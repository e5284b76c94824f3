#pragma once

#include "engine/render/Image.h"

struct SDL_Window;

namespace tide7 {

// What SDL leaves out of the window on X11. There SDL knows the window's size only from the server's notices, which
// may come after the drawing buffers have taken the new size, and the server shows the window's own background, or
// nothing of its own, wherever the game has not drawn yet.

// Has the server paint the whole window black whenever its size changes, the colour of the bars around the game,
// rather than keep the old picture in a corner and whatever lies behind it in the rest.
void blankOnResize(SDL_Window* window);
// The pixels that a frame drawn now fills: the server's answer on X11, SDL's elsewhere.
PixelSize drawableSize(SDL_Window* window);

}  // namespace tide7
