#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace tide7 {

// The game's typeface at one size in pixels, with the Chinese one behind it. Fonts live for the process.
class Font {
public:
    // One character's coverage, the top row first, and its top left corner from the pen, y down.
    struct Shape {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    static Font& ofSize(int pixels);

    explicit Font(int pixels) : pixels_(pixels) {}

    int lineHeight() const;
    // From the top of a line.
    int baseline() const;
    // A character that neither face has is reported, and is blank.
    int advance(char32_t code) { return glyph(code).advance; }
    const Shape& shape(char32_t code);

private:
    struct Glyph {
        _TTF_Font* face = nullptr;
        int advance = 0;
        float thickening = 0;
        std::optional<Shape> shape;
    };

    Glyph& glyph(char32_t code);
    // Opened on first use; null when the file cannot be read.
    _TTF_Font* face(std::size_t index);

    int pixels_;
    std::array<std::optional<_TTF_Font*>, 2> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace tide7
