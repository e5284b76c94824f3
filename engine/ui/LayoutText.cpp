/*
 * Turns layout text into a tree of `Line` records, and the words of such a line into numbers,
 * points, scales and colours. `parse` cuts the text into lines, lets `split` sort each one into
 * words, quoted text and settings, and hangs it under its parent by indentation. The first fault
 * ends the reading. The converters keep no state and answer nothing for text that they cannot read
 * to its end.
 */
#include "engine/ui/LayoutText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tide7::layouttext {
namespace {

constexpr std::size_t kMaxDepth = 64;

// Takes a text in quotes off the front of `rest`.
std::optional<std::string> takeQuoted(std::string_view& rest) {
    std::string text;
    // Starts past the opening quote. `\n` becomes a line break, and any other character after a
    // backslash stands for itself, so `\"` does not close the text.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    return std::nullopt;
}

std::string takeUntil(std::string_view& rest, const char* stops) {
    std::string word(rest.substr(0, rest.find_first_of(stops)));
    rest.remove_prefix(word.size());
    return word;
}

// Answers what is wrong with the line, if anything.
const char* split(std::string_view rest, Line& line) {
    constexpr const char* kUnclosed = "a quote is not closed";
    for (;;) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        // A `#` opens a comment only where a word could start. In `color=#fff` the value is taken
        // whole further down, so its `#` never arrives here.
        if (rest.empty() || rest[0] == '#') return nullptr;
        if (rest[0] == '"') {
            if (line.quoted || line.words.empty()) return "a text in quotes is out of place";
            line.quoted = takeQuoted(rest);
            if (!line.quoted) return kUnclosed;
            continue;
        }
        std::string word = takeUntil(rest, " \t=");
        if (!rest.starts_with('=')) {
            line.words.push_back(std::move(word));
            continue;
        }
        if (line.words.empty()) return "a line starts with its kind";
        rest.remove_prefix(1);
        const auto value = rest.starts_with('"') ? takeQuoted(rest) : takeUntil(rest, " \t");
        if (!value) return kUnclosed;
        if (!line.settings.emplace(word, *value).second) return "a setting is given twice";
    }
}

std::optional<float> toLength(std::string_view text, float whole) {
    const std::size_t sign = text.find('%');
    if (sign == text.npos) return toNumber(text);
    const std::string_view rest = text.substr(sign + 1);
    // With `whole` 200, "100%-20" gives 200 * 100 / 100 - 20 = 180. The shift must bring its own
    // sign, so "50%20" is refused.
    if (!rest.empty() && rest[0] != '+' && rest[0] != '-') return std::nullopt;
    const auto percent = toNumber(text.substr(0, sign));
    const auto shift = rest.empty() ? 0.0f : toNumber(rest);
    return percent && shift ? std::optional(whole * *percent / 100 + *shift) : std::nullopt;
}

}  // namespace

std::vector<Line> parse(std::string_view text, std::optional<Fault>& fault) {
    struct Level {
        std::size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Line> top;
    std::vector<Level> levels{{0, &top}};

    for (int number = 1; !text.empty() && !fault; ++number) {
        std::string source = takeUntil(text, "\n");
        if (!text.empty()) text.remove_prefix(1);
        if (source.ends_with('\r')) source.pop_back();

        Line line{.number = number};
        if (const char* problem = split(source, line)) fault = {number, problem};
        if (line.words.empty() || fault) continue;

        const std::size_t indent = source.find_first_not_of(' ');
        // An indented first line has no parent, and a line nested beyond the limit gets no level.
        // Both fall through to the mismatch fault below.
        if (indent > levels.back().indent && !top.empty() && levels.size() < kMaxDepth) {
            // The pointer stays valid because a level's vector grows only after all deeper levels
            // are popped.
            levels.push_back({indent, &levels.back().lines->back().children});
        }
        while (indent < levels.back().indent) levels.pop_back();
        if (indent != levels.back().indent || source[indent] == '\t') {
            fault = {number, "the indentation matches no line above"};
        }
        levels.back().lines->push_back(std::move(line));
    }
    return top;
}

std::optional<float> toNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters, as in "12px", are refused. `from_chars` also reads "inf" and "nan",
    // hence the test for a finite number.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Point> toPoint(std::string_view text, Size whole) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = toLength(text.substr(0, comma), whole.width);
    const auto y = toLength(text.substr(comma + 1), whole.height);
    return x && y ? std::optional(Point(*x, *y)) : std::nullopt;
}

std::optional<Point> toScale(std::string_view text) {
    const auto both = toNumber(text);
    // Measured against (1, 1), a share becomes a factor: "50%,1" gives (0.5, 1).
    return both ? Point(*both, *both) : toPoint(text, {1, 1});
}

std::optional<Color> toColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int index) {
        // Index 2 is red. "#f80" gives 0xF * 0x11 = 255, 8 * 0x11 = 136 and 0, the same as
        // "#ff8800".
        return static_cast<std::uint8_t>(text.size() == 4 ? (bits >> 4 * index & 0xF) * 0x11 : bits >> 8 * index);
    };
    return Color{channel(2), channel(1), channel(0)};
}

}  // namespace tide7::layouttext
