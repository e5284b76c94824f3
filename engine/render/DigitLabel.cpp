/*
 * Draws text by cutting one cell for each char out of a single strip picture. setText() sets the
 * node's size and reports what the strip lacks; draw() walks the same text and finds the cells
 * again through cellOf().
 */
#include "engine/render/DigitLabel.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace tide7 {

DigitLabel* DigitLabel::create(std::string_view text, std::string_view stripPath, Size glyph, char first) {
    return make<DigitLabel>(text, stripPath, glyph, first);
}

DigitLabel::DigitLabel(std::string_view text, std::string_view stripPath, Size glyph, char first)
    : strip_(SpriteFrame::createFromFile(stripPath)), glyph_(glyph), first_(first) {
    // setText() returns early for an empty text, so the height has to be set here.
    setSize({0, glyph.height});
    setText(text);
}

void DigitLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    setSize({glyph_.width * static_cast<float>(text_.size()), glyph_.height});
    for (const char character : text_) {
        // The strip is tested first because cellOf() dereferences it.
        if (strip_ && character != ' ' && cellOf(character) < 0) {
            reportMissing("glyph", format("'%c' in %s", character, strip_->name().c_str()));
        }
    }
}

std::string DigitLabel::shownPicture() const {
    return strip_ ? strip_->name() : "";
}

int DigitLabel::cellOf(char character) const {
    const int cell = character - first_;
    // The middle of a cell must lie on the strip. With cells 10 wide on a strip of 99, cell 9
    // (middle at 95) counts and cell 10 (at 105) does not. A character before the first gives a
    // negative cell by itself.
    return (cell + 0.5f) * glyph_.width < strip_->size().width ? cell : -1;
}

void DigitLabel::draw(Renderer& renderer, const Affine& toWorld) {
    if (!strip_) return;
    const Color tint = premultiplied(color(), opacity());
    Rect place({}, glyph_);
    for (const char character : text_) {
        if (const int cell = cellOf(character); cell >= 0) {
            const Rect part({cell * glyph_.width, strip_->size().height - glyph_.height}, glyph_);
            renderer.drawRect({strip_->texture()}, toWorld, place, strip_->texCoordsOf(part), tint);
        }
        place.x += glyph_.width;
    }
}

}  // namespace tide7
