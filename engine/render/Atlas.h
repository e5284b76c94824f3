#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace tide7 {

class Renderer;
class Texture;

// One large texture with copies of the small pictures and labels that are on show, so that the many buttons and
// counters of a screen share a draw call. A picture is copied before the frame after its first, which keeps out
// labels that change with every frame.
class Atlas {
public:
    Atlas();

    // Copies what the last frame drew without it. Leaves another framebuffer bound.
    void beginFrame(Renderer& renderer);
    // Notes that the picture is being drawn. Answers the texture coordinates of its copy, or null.
    const Rect* use(Texture* picture);
    Texture* page() const { return page_; }

private:
    // A strip across the page, filled from the left.
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    // Where a picture goes on the page.
    struct Place {
        Texture* picture;
        int x;
        int y;
    };

    void empty();
    // False when the page is full.
    bool admitDrawn(Renderer& renderer);
    Shelf* shelfFor(PixelSize size);
    void admitted(const Place& place);
    bool copyPixels(Texture& picture, int x, int y);
    void drawCopies(Renderer& renderer, std::span<const Place> places);

    RefPtr<Texture> page_;
    GpuObject reader_{GpuObject::Kind::Framebuffer};
    // With the page as its target.
    GpuObject writer_{GpuObject::Kind::Framebuffer};
    std::vector<Shelf> shelves_;
    std::vector<WeakPtr<Texture>> drawn_;
    // Copies that bear another number are gone.
    unsigned edition_ = 0;
    unsigned frame_ = 0;
    unsigned emptiedInFrame_ = 0;
};

}  // namespace tide7
