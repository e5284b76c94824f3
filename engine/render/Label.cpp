/*
 * Text is laid out as soon as its shape changes, but turned into pixels only when it is drawn.
 * layOut() picks the font size, sets the node's size and drops the texture; draw() makes a new one
 * if there is none, from copies of the layout and panels. The picture is white and draw() tints
 * it, so colour changes leave the texture alone. paint() and draw() must work from equal Panels,
 * or the texture would be divided in the wrong places.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

// In pixels.
constexpr int kSmallestFont = 8;
constexpr int kLargestFont = 512;

int toPixels(float points) {
    return static_cast<int>(std::lround(points * kAssetScale));
}

// A label's picture is white, so that colours and the shadow need no new one. It has the letters in one panel and,
// if they have a stroke, their outline in a second below it.
struct Panels {
    // Later members use earlier ones, so the order of their declaration matters. For a 40 pixel
    // font and a `stroke` of 3, the margin is 2 * (2 + 1 + 2) = 10. It exceeds the stroke's reach
    // by at least 2, which paintOutline() relies on.
    Panels(const TextLayout& layout, float strokeWidth)
        : stroke(std::max(strokeWidth, 0.0f) * kAssetScale / 2),
          margin(2 * (layout.fontSize / 16 + 1 + static_cast<int>(std::ceil(stroke / 2)))),
          width(layout.width + 2 * margin),
          height(layout.height + 2 * margin) {}

    int count() const { return stroke > 0 ? 2 : 1; }
    PixelSize pictureSize() const { return {width, height * count()}; }

    // How far the stroke reaches beyond the letters.
    float stroke;
    // Room for the stroke and for letters that overhang their line: a whole number of points.
    int margin;
    int width;
    int height;
};

// Keeps the larger coverage instead of adding, so that overlapping letters and the many stamps of
// an outline do not grow too dense.
void cover(Color& pixel, std::uint8_t coverage) {
    if (coverage > pixel.a) pixel = {coverage, coverage, coverage, coverage};
}

void paintOutline(Image& image, const Panels& panels) {
    const int reach = static_cast<int>(std::ceil(panels.stroke));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to the stroke's distance, then a fade over one more pixel. With a
            // stroke of 1.5, the offset (1, 0) weighs 255, (2, 0) weighs 127 and (2, 2) nothing.
            const int weight = static_cast<int>(255 * std::clamp(panels.stroke + 1 - Point(dx, dy).length(), 0.f, 1.f));
            // Staying `reach` away from the edges keeps x + dx and y + dy inside the outline's
            // panel; the pixels skipped lie in the margin.
            for (int y = reach; weight > 0 && y < panels.height - reach; ++y) {
                for (int x = reach; x < panels.width - reach; ++x) {
                    cover(image.at(x + dx, panels.height + y + dy), image.at(x, y).a * weight / 255);
                }
            }
        }
    }
}

Image paint(const TextLayout& layout, const Panels& panels) {
    Image image(panels.pictureSize());
    Font& font = Font::ofSize(layout.fontSize);
    for (const TextLayout::Letter& letter : layout.letters) {
        const Font::Shape& shape = font.shape(letter.code);
        const int left = panels.margin + letter.x + shape.left;
        const int top = panels.margin + letter.y + shape.top;
        // Clips the shape to the first panel: with `top` at -3 its rows 0 to 2 are skipped, and a
        // low letter cannot spill into the outline.
        for (int y = std::max(0, -top); y < std::min(shape.height, panels.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(shape.width, panels.width - left); ++x) {
                cover(image.at(left + x, top + y), shape.coverage[y * shape.width + x]);
            }
        }
    }
    if (panels.count() > 1) paintOutline(image, panels);
    return image;
}

// A full black shadow would run together with dark letters, so theirs is fainter.
float shadowStrength(Color letters) {
    constexpr float kFaintest = 0.2f;
    const float brightness = std::max({letters.r, letters.g, letters.b}) / 255.0f;
    const float luma = (0.299f * letters.r + 0.587f * letters.g + 0.114f * letters.b) / 255;
    return std::clamp(2 * brightness * luma, kFaintest, 1.0f);
}

// A label's picture is named in the log by the beginning of its text.
std::string pictureName(std::string_view text) {
    constexpr std::size_t kShownBytes = 24;
    constexpr unsigned char kContinuation = 0x80;
    constexpr unsigned char kContinuationMask = 0xC0;
    if (text.size() <= kShownBytes) return "of the text \"" + std::string(text) + "\"";
    // Steps back to the start of a character, so that UTF-8 is not cut in two: a two-byte letter
    // at bytes 23 and 24 moves the end to 23.
    std::size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & kContinuationMask) == kContinuation) --end;
    return "of the text \"" + std::string(text.substr(0, end)) + "...\"";
}

}  // namespace

Label* Label::create(std::string_view text, float fontSize) {
    return create(text, TextStyle{.size = fontSize});
}

Label* Label::create(std::string_view text, const TextStyle& style) {
    return make<Label>(text, style);
}

Label::Label(std::string_view text, const TextStyle& style) : text_(text) {
    setAnchor({0.5f, 0.5f});
    setStyle(style);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    Node::setColor(style.color);
    layOut();
}

void Label::setFontSize(float size) {
    if (std::exchange(style_.size, size) != size) layOut();
}

void Label::setDimensions(float width, float height) {
    style_.width = width;
    style_.height = height;
    layOut();
}

void Label::setAlign(Align align) {
    if (std::exchange(style_.align, align) != align) layOut();
}

// The colour is a tint, and the stroke does not count towards the label's size, so a new width
// costs a new picture but no layout.
void Label::setStroke(Color color, float width) {
    style_.strokeColor = color;
    if (std::exchange(style_.strokeWidth, width) != width) texture_ = nullptr;
}

void Label::setFitWidth(float width) {
    if (std::exchange(style_.fitWidth, width) != width) layOut();
}

void Label::setColor(Color color) {
    Node::setColor(color);
    style_.color = color;
}

void Label::layOut() {
    const auto overflows = [this] {
        const bool tooWide = style_.fitWidth > 0 && layout_.width > toPixels(style_.fitWidth);
        const bool tooTall = style_.height > 0 && layout_.lineCount > 1 && layout_.height > toPixels(style_.height);
        return tooWide || tooTall;
    };
    // Whole points, as every size in use keeps its fonts open.
    constexpr int kShrinkStep = 2;
    // The first size that fits wins: 40, 38, 36 and so on, in pixels. The loop runs at least once,
    // and if nothing fits, the last size tried stays.
    int fontSize = std::clamp(toPixels(style_.size), 1, kLargestFont);
    do {
        layout_ = TextLayout::of(text_, fontSize, toPixels(style_.width), style_.align);
        fontSize -= kShrinkStep;
    } while (overflows() && fontSize >= kSmallestFont);

    texture_ = nullptr;
    setSize({style_.width > 0 ? style_.width : layout_.width / kAssetScale,
             style_.height > 0 ? style_.height : layout_.height / kAssetScale});
}

Point Label::textOrigin() const {
    const float across = style_.align == Align::Left ? 0 : style_.align == Align::Center ? 0.5f : 1;
    const VerticalAlign vertical = style_.verticalAlign;
    const float up = vertical == VerticalAlign::Bottom ? 0 : vertical == VerticalAlign::Center ? 0.5f : 1;
    return {(width() - layout_.width / kAssetScale) * across, (height() - layout_.height / kAssetScale) * up};
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (layout_.letters.empty() || opacity() == 0) return;
    const Panels panels(layout_, style_.strokeWidth);
    if (!texture_) {
        texture_ = make<Texture>(
            panels.pictureSize(), kAssetScale, [layout = layout_, panels] { return paint(layout, panels); },
            pictureName(text_));
    }

    // Moves back by the margin, so that the letters and not the picture's edge land on
    // textOrigin().
    const Point corner = textOrigin() - Point(panels.margin, panels.margin) / kAssetScale;
    const Size size = Size(panels.width, panels.height) * (1 / kAssetScale);
    const float panelShare = 1.0f / panels.count();
    const auto drawPanel = [&](int panel, Point offset, Color tint, float strength) {
        // The negative height turns the picture upright, as its top row comes first. Of two
        // panels, the letters run from 0.5 to 0 and the outline from 1 to 0.5.
        renderer.drawRect({texture_}, toWorld, {corner + offset, size}, {0, (panel + 1) * panelShare, 1, -panelShare},
                          premultiplied(tint, static_cast<std::uint8_t>(opacity() * strength)));
    };
    // Drawn from back to front. The outline's panel also covers the letters' own area, so it casts
    // the shadow of both, and the letters then hide the stroke's inner half.
    const int outermost = panels.count() - 1;
    if (style_.shadow != Point()) drawPanel(outermost, style_.shadow, kBlack, shadowStrength(color()));
    if (outermost > 0) drawPanel(outermost, {}, style_.strokeColor, style_.strokeColor.a / 255.0f);
    drawPanel(0, {}, color(), 1);
}

}  // namespace tide7
