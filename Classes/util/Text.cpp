/*
 * Converts between text and numbers and fills printf-style patterns. Parsing reports no errors:
 * text without a number reads as 0, and integers out of range stop at their bounds. For a pattern,
 * `formatArguments` walks the text, `readConversion` takes each conversion apart and `convert`
 * renders the next argument, using the same parsers.
 */
#include "util/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace tide7 {
namespace {

// Bounds width and precision alike; `decimalText` relies on it for the size of its buffer.
constexpr int kWidestField = 99;

// Skips what the C library's conversions allow before a number.
std::string_view numberStart(std::string_view text) {
    // Text of blanks alone gives npos, which `min` turns into the whole length, leaving an empty
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r"), text.size()));
    // `from_chars` accepts a '-' but no '+'.
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

std::string decimalText(double value, std::chars_format style, int precision) {
    // The largest double has 309 digits before the point; with a sign, the point and 99 decimals
    // that makes 410 characters.
    char digits[512];
    return {digits, std::to_chars(digits, std::end(digits), value, style, precision).ptr};
}

// One printf conversion, from its '%' to its letter.
struct Conversion {
    // Points into the pattern, so it must not outlive it.
    std::string_view flags;
    int width = 0;
    // -1 means that none was given. "%.f" differs: its empty count reads as 0.
    int precision = -1;
    char letter = 0;
    std::size_t length = 0;

    bool hasFlag(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

Conversion readConversion(std::string_view text) {
    std::size_t at = 1;
    // Consumes the longest run of the allowed characters, possibly none, and stops at the end of
    // the text.
    const auto take = [&](std::string_view allowed) {
        const std::size_t from = at;
        at = std::min(text.find_first_not_of(allowed, at), text.size());
        return text.substr(from, at - from);
    };
    const auto takeCount = [&] { return std::min(toInt(take("0123456789")), kWidestField); };

    Conversion conversion;
    // Leading zeroes are taken here, so "%05d" gives the flag "0" and the width 5.
    conversion.flags = take("-+0");
    conversion.width = takeCount();
    if (!take(".").empty()) conversion.precision = takeCount();
    // Length modifiers are dropped, as the arguments carry no C type.
    take("lh");
    // A pattern that ends too early leaves the letter 0, which `formatArguments` treats as plain
    // text. `length` then reaches past the end and must not be used.
    if (at < text.size()) conversion.letter = text[at];
    conversion.length = at + 1;
    return conversion;
}

bool fits(const TextArgument& value, const Conversion& conversion) {
    // A number has its first digit at index 0 or 1, which admits "-5" and ".5"; without a digit
    // the search gives npos and fails.
    return conversion.letter == 's' || value.text.find_first_of("0123456789") <= 1;
}

std::string convert(const Conversion& conversion, const TextArgument& value) {
    const bool isNumber = conversion.letter != 's';
    const int decimals = conversion.precision < 0 ? 6 : conversion.precision;
    std::string text = value.text;
    if (conversion.letter == 'f') {
        text = decimalText(value.number, std::chars_format::fixed, decimals);
    } else if (conversion.letter == 'g') {
        text = decimalText(value.number, std::chars_format::general, decimals);
    } else if (isNumber) {
        // At least one digit, so that zero prints as "0"; "%.3d" turns 7 into "007".
        text = format("%.*lld", std::max(conversion.precision, 1), static_cast<long long>(toInt64(text)));
    }
    if (isNumber && conversion.hasFlag('+') && !text.starts_with('-')) text.insert(0, "+");

    // Subtracted as int, so that a text longer than its width gives a negative number and no
    // padding, where an unsigned difference would wrap.
    const auto padding = static_cast<std::size_t>(std::max(conversion.width - static_cast<int>(text.size()), 0));
    if (conversion.hasFlag('-')) return text.append(padding, ' ');
    if (!isNumber || !conversion.hasFlag('0')) return text.insert(0, padding, ' ');
    // Zeroes go behind the sign: "%06d" turns -42 into "-00042". The flag '-' has already won over
    // '0' above.
    return text.insert(text.find_first_not_of("+-"), padding, '0');
}

}  // namespace

// Six significant digits, as "%g" prints them: 1234567 becomes "1.23457e+06".
std::string floatText(double value) {
    return decimalText(value, std::chars_format::general, 6);
}

int toInt(std::string_view text) {
    return saturateToInt(toInt64(text));
}

std::int64_t toInt64(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = numberStart(text);
    std::int64_t value = 0;
    // Without a number `from_chars` leaves the value at 0. Out of range it leaves it too, so the
    // sign must choose the bound.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

double toDouble(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan", which become 0 here. A number too large for a
    // double leaves the 0 from above.
    return std::isfinite(value) ? value : 0;
}

float toFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Bounded while still a double, because converting a value outside the float's range is
    // undefined.
    return static_cast<float>(std::clamp(toDouble(text), -kLargest, kLargest));
}

int saturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Digits alone: a sign, a blank or an empty text fails.
bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

std::string firstLetters(std::string_view text, std::size_t letters) {
    constexpr unsigned char kContinuation = 0x80;
    constexpr unsigned char kContinuationMask = 0xC0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes of the form 10xxxxxx continue a character, so the cut falls only
        // before a byte that begins one. With `letters` 1, a two-byte letter followed by "1" is
        // cut at index 2.
        const bool begins = (static_cast<unsigned char>(text[i]) & kContinuationMask) != kContinuation;
        if (begins && letters-- == 0) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string withoutCharacters(std::string text, std::string_view unwanted) {
    std::erase_if(text, [unwanted](char c) { return unwanted.find(c) != std::string_view::npos; });
    return text;
}

std::string formatArguments(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    constexpr std::string_view kLetters = "diusfg";
    const std::string_view whole = pattern;
    std::string text;
    const TextArgument* next = arguments.begin();
    while (!pattern.empty()) {
        const Conversion conversion = pattern.front() == '%' ? readConversion(pattern) : Conversion();
        const bool wantsValue = kLetters.find(conversion.letter) != std::string_view::npos;
        // Only reports. An argument that does not fit is still converted, and one too many
        // conversions stays in the text as written.
        if (wantsValue && (next == arguments.end() || !fits(*next, conversion))) reportMissing("value for", whole);
        if (wantsValue && next != arguments.end()) {
            text += convert(conversion, *next++);
            pattern.remove_prefix(conversion.length);
        } else {
            text += pattern.front();
            // "%%" puts out one '%' and skips both.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

void logTableCell(std::string_view cell) {
    // A view need not end in a zero byte, which "%s" requires, hence the copy.
    logDebug("%s", std::string(cell).c_str());
}

}  // namespace tide7
