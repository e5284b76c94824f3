#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The words of a layout file, before they mean anything.
namespace tide7::layouttext {

struct Line {
    int number = 0;
    // Bare words, in order. The first is the kind.
    std::vector<std::string> words;
    std::optional<std::string> quoted;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<Line> children;
};

struct Fault {
    int line = 0;
    std::string message;
};

// The unindented lines. After a fault the answer is incomplete.
std::vector<Line> parse(std::string_view text, std::optional<Fault>& fault);

std::optional<float> toNumber(std::string_view text);
// "X,Y", each a number or a share of `whole` such as "100%-20".
std::optional<Point> toPoint(std::string_view text, Size whole = {});
// "S" or "SX,SY".
std::optional<Point> toScale(std::string_view text);
// "#rgb" or "#rrggbb".
std::optional<Color> toColor(std::string_view text);

}  // namespace tide7::layouttext
