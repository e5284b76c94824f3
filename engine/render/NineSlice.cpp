/*
 * Draws a picture as a grid of three columns by three rows. slicesOf() divides each axis by
 * itself, pairing a stretch of the picture with a stretch of the node, and draw() combines the two
 * results into up to nine rectangles. Everything is worked out anew at each draw, so a changed
 * size or frame needs no further step.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

// One of the three pieces along an axis: where it lies in the picture and where in the node.
struct Slice {
    float from;
    float fromLength;
    float to;
    float toLength;
};

// With a picture of 30, a middle of 10 from 10, a node of 100 and a pixel of 0.5, the ends keep 10
// each and the middle takes 80, sampled from 10.25 for 9.5. In a node of 10, `shrink` is 0.5: the
// ends get 5 each and the middle nothing.
std::array<Slice, 3> slicesOf(float picture, float start, float length, float node, float pixel) {
    start = std::clamp(start, 0.0f, picture);
    length = std::clamp(length, 0.0f, picture - start);
    const float end = picture - start - length;
    const float shrink = start + end > node ? std::max(node, 0.0f) / (start + end) : 1;
    const float middle = std::max(0.0f, node - start - end);
    // Stretched, the half pixel at each end of the middle would smear its neighbour far across.
    const float inset = std::min(pixel / 2, length / 4);
    return {{{0, start, 0, start * shrink},
             {start + inset, length - 2 * inset, start * shrink, middle},
             {start + length, end, start * shrink + middle, end * shrink}}};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view path, Rect middle) {
    return createWithFrame(SpriteFrame::createFromFile(path), middle);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, Rect middle) {
    return make<NineSlice>(frame, middle);
}

NineSlice::NineSlice(SpriteFrame* frame, Rect middle) : middle_(middle) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void NineSlice::setFrame(SpriteFrame* frame) {
    // Null keeps the present frame.
    if (!frame) return;
    frame_ = frame;
    if (size() == Size()) setSize(frame->size());
}

std::string NineSlice::shownPicture() const {
    return frame_ ? frame_->name() : "";
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    const Size picture = frame_->size();
    const Size third = picture * (1.0f / 3);
    const Rect middle = middle_.width > 0 && middle_.height > 0 ? middle_ : Rect({third.width, third.height}, third);
    const float pixel = 1 / frame_->texture()->scale();
    const Color tint = premultiplied(color(), opacity());

    const auto columns = slicesOf(picture.width, middle.x, middle.width, width(), pixel);
    // Rows are counted from the bottom, while `middle` is measured from the top, so the first row
    // is what lies below it.
    const auto rows = slicesOf(picture.height, picture.height - middle.top(), middle.height, height(), pixel);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect part = frame_->clipped({column.from, row.from, column.fromLength, row.fromLength});
            if (part.width <= 0 || part.height <= 0) continue;
            const Point stretch(column.toLength / column.fromLength, row.toLength / row.fromLength);
            // If clipped() returns less than was asked for, the place shrinks in proportion and
            // the rest of the slice stays empty.
            const Rect place(column.to + (part.x - column.from) * stretch.x, row.to + (part.y - row.from) * stretch.y,
                             part.width * stretch.x, part.height * stretch.y);
            renderer.drawRect({frame_->texture()}, toWorld, place, frame_->texCoordsOf(part), tint);
        }
    }
}

}  // namespace tide7
