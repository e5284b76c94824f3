/*
 * Turns UTF-8 text into placed letters. The bytes are decoded to code points, cut into lines by
 * the font's advances, and measured; only then are letters placed, because alignment needs the
 * widest line. The lines are views into the decoded text, which must outlive them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/render/Font.h"

namespace tide7 {
namespace {

using Text = std::u32string_view;

constexpr Text kNeverFirst = U"，。、；：？！）》」』】”’…,.;:?!)%";
constexpr Text kNeverLast = U"（《「『【“‘(";

// Tabs become spaces; other control characters but the line break are dropped.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[at++]);
        const int length = std::countl_one(lead);
        // Keeps the lead byte's own bits: for C3 A9 the length is 2, C3 leaves 3, and the next
        // byte makes it E9. A length of 1 is a continuation byte without a lead.
        char32_t code = lead & (0x7f >> length);
        int owed = std::max(length - 1, 0);
        for (; owed > 0 && at < bytes.size() && (bytes[at] & 0xc0) == 0x80; --owed) {
            code = code << 6 | (bytes[at++] & 0x3f);
        }
        if (owed > 0 || length == 1 || length > 4) code = U'?';
        if (code == U'\t') code = U' ';
        if (code >= U' ' || code == U'\n') text.push_back(code);
    }
    return text;
}

bool isChinese(char32_t code) {
    // Takes in kana and Hangul as well, so lines may break between those too.
    return code >= 0x2e80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The order matters: no break before a space keeps spaces at the end of a line, and a break
    // after one is allowed whatever mark follows.
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != Text::npos || kNeverLast.find(before) != Text::npos) return false;
    return isChinese(before) || isChinese(after);
}

// How much of `text` goes on its first line. Spaces may hang over the edge; a word wider than a line is cut.
std::size_t firstLineLength(Text text, Font& font, int wrapWidth) {
    std::size_t lastBreak = 0;
    int width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\n') return at;
        if (at > 0 && mayBreakBetween(text[at - 1], text[at])) lastBreak = at;
        width += font.advance(text[at]);
        // Taking at least one letter keeps breakLines from looping forever. With advances of 10
        // and a width of 50, "abc defg" overflows at "e" and goes back to the break after the
        // space, giving 4.
        if (wrapWidth > 0 && width > wrapWidth && at > 0 && text[at] != U' ') return lastBreak ? lastBreak : at;
    }
    return text.size();
}

std::vector<Text> breakLines(Text text, Font& font, int wrapWidth) {
    std::vector<Text> lines;
    while (!text.empty()) {
        Text line = text.substr(0, firstLineLength(text, font, wrapWidth));
        text.remove_prefix(line.size());
        // The line break belongs to no line: "a\n\nb" gives three lines, the middle one empty,
        // while "a\n" gives one.
        if (text.starts_with(U'\n')) text.remove_prefix(1);
        while (wrapWidth > 0 && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

int widthOf(Text line, Font& font) {
    int width = 0;
    for (const char32_t code : line) width += font.advance(code);
    return width;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, int fontSize, int wrapWidth, Align align) {
    Font& font = Font::ofSize(fontSize);
    const std::u32string codes = decodeUtf8(text);
    const std::vector<Text> lines = breakLines(codes, font, wrapWidth);

    TextLayout layout{.fontSize = fontSize, .lineCount = static_cast<int>(lines.size())};
    for (const Text line : lines) layout.width = std::max(layout.width, widthOf(line, font));
    for (const Text line : lines) {
        const int spare = layout.width - widthOf(line, font);
        int x = align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
        for (const char32_t code : line) {
            // A space moves the pen but makes no letter. The height so far is the top of this
            // line.
            if (code != U' ') layout.letters.push_back({code, x, layout.height + font.baseline()});
            x += font.advance(code);
        }
        layout.height += font.lineHeight();
    }
    return layout;
}

}  // namespace tide7
