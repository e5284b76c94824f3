#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tide7 {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// A text broken into lines. All measures are pixels, from the top left.
struct TextLayout {
    struct Letter {
        char32_t code;
        // The pen's place on the baseline.
        int x;
        int y;
    };

    int fontSize = 0;
    int width = 0;
    int height = 0;
    int lineCount = 0;
    std::vector<Letter> letters;

    // Breaks at '\n' and, with a `wrapWidth` above 0, after spaces and between Chinese characters. `width` is that of
    // the longest line, to which the others are aligned. Bytes that are no UTF-8 show as '?'.
    static TextLayout of(std::string_view text, int fontSize, int wrapWidth, Align align);
};

}  // namespace tide7
