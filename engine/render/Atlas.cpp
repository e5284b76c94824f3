#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

#include <array>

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

void Atlas::beginFrame() {
    if (!admitDrawn() && frame_ - emptiedInFrame_ > kFramesBetweenRefills) {
        empty();
        admitDrawn();
    }
    drawn_.clear();
    frame_ = nextStamp();
}

bool Atlas::admitDrawn() {
    bool allFit = true;
    for (Texture* picture : drawn_) {
        if (!picture || !picture->gpu_ || picture->atlasCopy_.edition == edition_) continue;
        // In 16 bits such a picture has no alpha to copy.
        if (picture->opaque_ && picture->format_ != PixelFormat::Rgba8888) continue;
        const PixelSize bordered{picture->stored_.width + 2, picture->stored_.height + 2};
        Shelf* shelf = shelfFor(bordered);
        allFit &= shelf != nullptr;
        if (!shelf) continue;
        copy(*picture, shelf->filled + 1, shelf->y + 1);
        shelf->filled += bordered.width;
    }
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

// The edge pixels are repeated around the copy, so that it filters as the picture itself does.
void Atlas::copy(Texture& picture, int x, int y) {
    struct Span {
        int to, from, length;
    };
    const auto spans = [](int length) {
        return std::array{Span{-1, 0, 1}, Span{0, 0, length}, Span{length, length - 1, 1}};
    };

    if (!page_->upload()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, reader_ ? reader_.name() : reader_.generate());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.gpu_.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        const auto [width, height] = picture.stored_;
        glBindTexture(GL_TEXTURE_2D, page_->gpu_.name());
        for (const Span row : spans(height)) {
            for (const Span column : spans(width)) {
                glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x + column.to, y + row.to, column.from, row.from, column.length,
                                    row.length);
            }
        }
        constexpr float kPixel = 1.0f / kPageSide;
        picture.atlasCopy_.texCoords = {Point(x, y) * kPixel, Size(width, height) * kPixel};
        picture.atlasCopy_.edition = edition_;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace tide7
