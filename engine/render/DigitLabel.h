#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tide7 {

// Text from a strip: one row of equal cells for consecutive characters. Anchored at (0, 0) at first.
class DigitLabel : public Node {
public:
    // `glyph` is a cell's size in points, `first` the character of the first cell. Never null.
    static DigitLabel* create(std::string_view text, std::string_view stripPath, Size glyph, char first = '0');

    DigitLabel(std::string_view text, std::string_view stripPath, Size glyph, char first = '0');

    const std::string& text() const { return text_; }
    // A character that the strip lacks leaves a gap and, unless it is a space, is reported.
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    std::string shownPicture() const override;
    std::string shownText() const override { return text_; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    // Negative when the strip has no such cell.
    int cellOf(char character) const;

    std::string text_;
    RefPtr<SpriteFrame> strip_;
    Size glyph_;
    char first_;
};

}  // namespace tide7
