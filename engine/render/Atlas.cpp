#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

#include <array>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

constexpr int kPageSide = 2048;
constexpr PixelSize kLargest{1024, 400};
constexpr int kMostPixels = 384 * 384;
// Shelves come in steps of this height.
constexpr int kShelfStep = 32;
// Should a screen show more than fits, the page is not refilled on every frame.
constexpr unsigned kFramesBetweenRefills = 120;

// Never the same twice, because a picture may outlive its renderer.
unsigned nextStamp() {
    static unsigned last = 0;
    return ++last;
}

bool isSmall(PixelSize size) {
    return size.width <= kLargest.width && size.height <= kLargest.height && size.width * size.height <= kMostPixels;
}

}  // namespace

Atlas::Atlas() : page_(make<Texture>(PixelSize{kPageSide, kPageSide}, kAssetScale)) {
    frame_ = nextStamp();
    empty();
}

void Atlas::empty() {
    shelves_.clear();
    edition_ = nextStamp();
    emptiedInFrame_ = frame_;
}

const Rect* Atlas::use(Texture* picture) {
    // What is drawn into can change behind its copy.
    if (!picture || !picture->painter_ || !isSmall(picture->stored_)) return nullptr;
    Texture::AtlasCopy& copy = picture->atlasCopy_;
    if (std::exchange(copy.lastFrame, frame_) != frame_) drawn_.emplace_back(picture);
    return copy.edition == edition_ ? &copy.texCoords : nullptr;
}

void Atlas::beginFrame(Renderer& renderer) {
    if (!admitDrawn(renderer) && frame_ - emptiedInFrame_ > kFramesBetweenRefills) {
        empty();
        admitDrawn(renderer);
    }
    drawn_.clear();
    frame_ = nextStamp();
}

bool Atlas::admitDrawn(Renderer& renderer) {
    bool allFit = true;
    std::vector<Place> toDraw;
    for (Texture* picture : drawn_) {
        if (!picture || !picture->gpu_ || picture->atlasCopy_.edition == edition_) continue;
        // In 16 bits such a picture has no alpha to copy.
        if (picture->opaque_ && picture->format_ != PixelFormat::Rgba8888) continue;
        const PixelSize bordered{picture->stored_.width + 2, picture->stored_.height + 2};
        Shelf* shelf = shelfFor(bordered);
        allFit &= shelf != nullptr;
        if (!shelf) continue;
        const Place place{picture, shelf->filled + 1, shelf->y + 1};
        shelf->filled += bordered.width;
        if (!page_->upload()) continue;
        // Copied into the page, which is in 32 bits, a picture in 16 bits left the software driver holding memory for
        // good. Such pictures are drawn in.
        if (picture->format_ != PixelFormat::Rgba8888) {
            toDraw.push_back(place);
        } else if (copyPixels(*picture, place.x, place.y)) {
            admitted(place);
        }
    }
    if (!toDraw.empty()) drawCopies(renderer, toDraw);
    return allFit;
}

Atlas::Shelf* Atlas::shelfFor(PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.filled + size.width <= kPageSide;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    const bool wasteful = !lowest || lowest->height > height + height / 2;
    return wasteful && top + height <= kPageSide ? &shelves_.emplace_back(Shelf{top, height}) : lowest;
}

void Atlas::admitted(const Place& place) {
    constexpr float kPixel = 1.0f / kPageSide;
    Texture& picture = *place.picture;
    picture.atlasCopy_.texCoords = {Point(place.x, place.y) * kPixel,
                                    Size(picture.stored_.width, picture.stored_.height) * kPixel};
    picture.atlasCopy_.edition = edition_;
}

// The edge pixels are repeated around the copy, so that it filters as the picture itself does.
bool Atlas::copyPixels(Texture& picture, int x, int y) {
    struct Span {
        int to, from, length;
    };
    const auto spans = [](int length) {
        return std::array{Span{-1, 0, 1}, Span{0, 0, length}, Span{length, length - 1, 1}};
    };

    glBindFramebuffer(GL_FRAMEBUFFER, reader_ ? reader_.name() : reader_.generate());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.gpu_.name(), 0);
    const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (readable) {
        const auto [width, height] = picture.stored_;
        glBindTexture(GL_TEXTURE_2D, page_->gpu_.name());
        for (const Span row : spans(height)) {
            for (const Span column : spans(width)) {
                glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x + column.to, y + row.to, column.from, row.from, column.length,
                                    row.length);
            }
        }
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    return readable;
}

// All in one pass, finished before the frame goes on: while copies were being drawn behind it, the software driver
// came to hold several megabytes more for the rest of the run. One texel more on each side, which clamping repeats.
void Atlas::drawCopies(Renderer& renderer, std::span<const Place> places) {
    if (!writer_) {
        glBindFramebuffer(GL_FRAMEBUFFER, writer_.generate());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page_->gpu_.name(), 0);
    }
    renderer.drawIntoFramebuffer(writer_.name(), page_->stored_, [&] {
        for (const Place& place : places) {
            const auto [width, height] = place.picture->stored_;
            const Size texel(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
            const Rect into(place.x - 1, place.y - 1, width + 2, height + 2);
            if (renderer.drawPixels(*place.picture, into,
                                    Rect(-texel.width, -texel.height, 1 + 2 * texel.width, 1 + 2 * texel.height))) {
                admitted(place);
            }
        }
    });
    glFinish();
}

}  // namespace tide7
