#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace tide7 {

class Texture;

// How a label looks, in points: `Label::create(text, {.size = 20, .color = kCream, .width = 220, .shadow = {0, -2}})`.
// There is one typeface, with a second behind it for Chinese; it stands in for every font that has a name.
struct TextStyle {
    float size = 20;
    Color color = kWhite;
    // Above 0, the text wraps at this width, which is then the label's.
    float width = 0;
    // Above 0, the label's height. Lines that are too many for it are set smaller.
    float height = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    // The offset of a black shadow; none at (0, 0).
    Point shadow;
    // Half of it lies outside the letters, and the other half is hidden behind them.
    float strokeWidth = 0;
    Color strokeColor = kBlack;
    // Above 0, a wider text is set smaller until it fits.
    float fitWidth = 0;
};

// UTF-8 text. Its size follows the text at once; it is rasterised when it is next drawn.
class Label : public Node {
public:
    static Label* create(std::string_view text, float fontSize);
    static Label* create(std::string_view text, const TextStyle& style);

    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    // Setting the same text again costs nothing.
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    void setDimensions(float width, float height = 0);
    void setAlign(Align align);
    void setShadow(Point offset) { style_.shadow = offset; }
    void setStroke(Color color, float width);
    void setFitWidth(float width);
    void setColor(Color color) override;
    int lineCount() const { return layout_.lineCount; }

    std::string shownText() const override { return text_; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut();
    // The lower left corner of the text within the label.
    Point textOrigin() const;

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    RefPtr<Texture> texture_;
};

}  // namespace tide7
