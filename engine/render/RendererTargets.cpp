// Where the renderer draws: scissor, stencil, textures as targets, and reading pixels back.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

constexpr unsigned kAllStencilBits = 0xff;

// Reads whichever framebuffer is bound. GL gives the bottom row first, so rows are swapped in
// pairs: of five, 0 with 4 and 1 with 3, while row 2 stays.
Image readPixels(Viewport area) {
    Image image({area.width, area.height});
    if (image.pixels.empty()) return image;
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    return image;
}

// The pixel edge nearest to `value`, kept within a span. Not a number gives the span's start.
int edgeWithin(float value, int start, int length) {
    // Limiting the value before rounding keeps a huge one within int. For a span of 100 from 10, 3
    // gives 10, 42.6 gives 43 and 250 gives 110.
    return value > start ? static_cast<int>(std::lround(std::min<float>(value, start + length))) : start;
}

}  // namespace

// Quads already queued belong to the old box, hence the flush first. The new box is kept within
// the outer one: with a viewport 1280 wide for 640 logical points, world x 100 to 200 becomes 200
// to 400, and inside a box from 300 to 800 it becomes 300 to 400.
void Renderer::pushScissor(Rect world) {
    flush();
    const Viewport& whole = target_.viewport;
    const Viewport outer = target_.scissors.empty() ? whole : target_.scissors.back();
    const auto column = [&](float x) {
        return edgeWithin(whole.x + x * whole.width / target_.logical.width, outer.x, outer.width);
    };
    const auto row = [&](float y) {
        return edgeWithin(whole.y + y * whole.height / target_.logical.height, outer.y, outer.height);
    };
    const int left = column(world.x);
    const int bottom = row(world.y);
    // The edges are rounded, not the sizes, so neighbouring rectangles share an edge. A reversed
    // rectangle gets size 0, since glScissor refuses a negative one.
    target_.scissors.push_back(
        {left, bottom, std::max(0, column(world.right()) - left), std::max(0, row(world.top()) - bottom)});
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    if (!target_.scissors.empty()) target_.scissors.pop_back();
    applyScissor();
}

void Renderer::drawStencilled(const std::function<void()>& drawStencil, const std::function<void()>& drawContent,
                              bool inverted, float alphaThreshold) {
    // With eight levels taken no bit is left, and a mask within a mask's own drawing would
    // overwrite writingBit. The content is then drawn without this mask.
    if (target_.stencilBits == kAllStencilBits || target_.writingBit) {
        drawContent();
        return;
    }
    flush();
    // Bits are taken from the lowest up, so adding 1 gives the next free one: two outer levels
    // hold 3, which gives 4.
    const unsigned bit = target_.stencilBits + 1;
    // This limits glClear to the new bit, so the outer levels' bits survive.
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    target_.writingBit = bit;
    target_.alphaThreshold = alphaThreshold;
    applyStencil();
    drawStencil();
    // The mask's quads must reach GL while colours are off and this bit can be written.
    flush();

    target_.writingBit = 0;
    target_.stencilBits |= bit;
    // Content shows where the stencil equals stencilPass in the bits of stencilBits. An inverted
    // mask leaves its bit 0 there: a normal level around an inverted one gives bits 3 and pass 1.
    if (!inverted) target_.stencilPass |= bit;
    applyStencil();
    drawContent();
    flush();

    target_.stencilBits &= ~bit;
    target_.stencilPass &= ~bit;
    applyStencil();
}

bool Renderer::drawInto(Texture& texture, Color background, const std::function<void()>& draw) {
    flush();
    const bool attached = attachFramebuffer(texture);
    if (attached) {
        const PixelSize pixels = texture.pixelSize();
        // The whole target is swapped, so the texture starts without the outer scissor boxes and
        // stencil levels, and nested calls each keep their own outer target.
        Target outer = std::exchange(target_, {.framebuffer = texture.framebuffer_.name(),
                                               .viewport = {0, 0, pixels.width, pixels.height},
                                               .logical = texture.size()});
        applyTarget();
        clear(background);
        draw();
        flush();
        target_ = std::move(outer);
    }
    // Needed on failure too, because attachFramebuffer may have left another framebuffer bound.
    applyTarget();
    return attached;
}

// A texture with a painter is refused, and the others must be uploaded before they can be
// attached. An incomplete framebuffer is dropped, so that a later call does not take it for a
// usable one.
bool Renderer::attachFramebuffer(Texture& texture) {
    if (texture.framebuffer_) return true;
    if (texture.painter_ || !texture.upload()) return false;
    glBindRenderbuffer(GL_RENDERBUFFER, texture.stencil_.generate());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.pixels_.width, texture.pixels_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer_.generate());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpu_.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture.stencil_.name());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    logError("this device cannot draw into a texture of %d x %d pixels", texture.pixels_.width, texture.pixels_.height);
    texture.framebuffer_.reset();
    return false;
}

void Renderer::drawIntoFramebuffer(unsigned framebuffer, PixelSize pixels, const std::function<void()>& draw) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        const Size logical(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
        Target outer = std::exchange(
            target_, {.framebuffer = framebuffer, .viewport = {0, 0, pixels.width, pixels.height}, .logical = logical});
        applyTarget();
        draw();
        target_ = std::move(outer);
    }
    applyTarget();
}

bool Renderer::drawPixels(Texture& picture, Rect into, Rect texCoords) {
    if (!picture.upload()) return false;
    // Each pixel takes one texel, however the coordinates round.
    const auto filter = [&](GLint how) {
        glBindTexture(GL_TEXTURE_2D, picture.gpu_.name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, how);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, how);
    };
    filter(GL_NEAREST);
    // Not through the shared texture, which is being filled.
    nextQuad({&picture, nullptr, Blend::Replace}) = quadOf({}, into, texCoords, kWhite);
    // GL looks at the filter when it draws, so the quad must go out before linear filtering
    // returns.
    flush();
    filter(GL_LINEAR);
    return true;
}

Image Renderer::readFrame() {
    flush();
    return readPixels(viewport_);
}

// Here y counts up from the viewport's bottom, unlike the rows of readFrame. GL writes four bytes
// straight over the Color, which must hold r, g, b and a in that order.
Color Renderer::readPixel(int x, int y) {
    flush();
    Color pixel = kClear;
    glReadPixels(viewport_.x + x, viewport_.y + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

// GL ES 2.0 reads pixels from a framebuffer, not from a texture, so one without a framebuffer
// gives nullopt.
std::optional<Image> Renderer::readTexture(Texture& texture) {
    if (!texture.framebuffer_) return std::nullopt;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer_.name());
    Image image = readPixels({0, 0, texture.pixels_.width, texture.pixels_.height});
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    return image;
}

void Renderer::clear(Color color) {
    const Color fill = premultiplied(color, color.a);
    glClearColor(fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f, fill.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Viewport, scissor and stencil settings belong to the context, not to the framebuffer, so a
// change of target must set them again.
void Renderer::applyTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(target_.viewport.x, target_.viewport.y, target_.viewport.width, target_.viewport.height);
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() {
    if (target_.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A box of size 0 still turns the test on and hides everything; an empty stack means no limit.
    const Viewport& box = target_.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void Renderer::applyStencil() {
    const GLboolean colors = target_.writingBit == 0;
    glColorMask(colors, colors, colors, colors);
    if (!target_.writingBit && !target_.stencilBits) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // While content is drawn writingBit is 0, so the stencil cannot change. While a mask is drawn,
    // GL_REPLACE writes a reference of all ones, and this lets just the one bit through.
    glStencilMask(target_.writingBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (target_.writingBit) {
        glStencilFunc(GL_ALWAYS, kAllStencilBits, kAllStencilBits);
    } else {
        glStencilFunc(GL_EQUAL, static_cast<GLint>(target_.stencilPass), target_.stencilBits);
    }
}

}  // namespace tide7
