#pragma once

#include "tools/base/Expression.h"
#include "tools/picture/Image.h"

namespace tide7::assets {

/// How words are stamped. Its lengths are those of 32-point words.
struct WordStyle {
    explicit WordStyle(const Params& settings);

    static bool isSetting(std::string_view name);

    /// How far the decorations reach beyond the letters.
    double margin() const;

    struct Edge {
        Colour colour;
        double width = 0;
    };

    std::vector<Colour> fill = {{1, 1, 1, 1}};
    Edge outline, rim;
    Colour shadow;
    double shadowX = 0, shadowY = 0, shadowBlur = 0;
    double size, thicken, slant, widen, spacing, leading;
    std::string weight, align;
    bool top, wrap;
};

/// The box that `text` needs at its style's size.
Extent measureWords(const std::string& text, const WordStyle& style);

/// Fits `text` into `image`, which has `density` pixels a point.
void stampWords(const std::string& text, const WordStyle& style, Image& image, double density);

std::size_t countGlyphs(const std::string& text);

/// Gives each glyph an equal cell of `image`, all at one size and on one baseline.
void stampDigits(const std::string& glyphs, const WordStyle& style, Image& image, double density);

}  // namespace tide7::assets
