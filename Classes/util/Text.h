#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Numbers to and from text, whatever the locale.
namespace tide7 {

// Six significant digits.
std::string floatText(double value);

// Integers, enumerators and masked counters in decimal, booleans as "1" and "0", texts as they are.
template <class T>
std::string toString(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return floatText(value);
    } else {
        return std::to_string(static_cast<std::int64_t>(value));
    }
}

// The number that the text starts with, 0 when there is none. An integer stops at the end of its range.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
double toDouble(std::string_view text);
float toFloat(std::string_view text);
int saturateToInt(std::int64_t value);
// One or more digits and nothing else.
bool isDecimal(std::string_view text);

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices);
// At most that many letters of UTF-8, cut where a letter begins.
std::string firstLetters(std::string_view text, std::size_t letters);
std::string withoutCharacters(std::string text, std::string_view unwanted);

// One value for `formatText`.
struct TextArgument {
    template <class T>
    TextArgument(const T& value) : text(toString(value)) {
        if constexpr (std::is_floating_point_v<T>) {
            number = value;
        } else {
            number = toDouble(text);
        }
    }

    std::string text;
    double number;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<TextArgument> arguments);

// printf for patterns that may come from outside the code, such as dictionary texts. Each value is converted
// to what its conversion asks for; a conversion that is unknown or has no value stays as it is written.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    return formatArguments(pattern, {TextArgument(values)...});
}

template <class T>
std::string createBuf(std::string_view pattern, const T& value) {
    constexpr std::size_t kLongest = 1023;
    return formatText(pattern, value).substr(0, kLongest);
}

void logTableCell(std::string_view cell);

// Cuts a flat table of text cells into `height` rows of `width` cells.
template <class T = std::string, class Cell>
std::vector<std::vector<T>> parseArrayToVector(const Cell* cells, int width, int height) {
    std::vector<std::vector<T>> rows;
    for (int row = 0; row < height; ++row, cells += width) {
        for (const T& cell : rows.emplace_back(cells, cells + width)) logTableCell(cell);
    }
    return rows;
}

}  // namespace tide7
