/*
 * Works out how a drawing moves in one frame. A Beat turns the frame's parameters into a place in
 * the cycle and a strength. From it a Pose makes an SVG transform or an opacity for one element,
 * and a Bend makes a wave that shifts the pixels of a finished image. Both take what they need
 * from the Beat when they are built, so they can outlive it.
 */
#include "tools/picture/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tide7::assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// How far the body's cross-sections turn with the spine; at 0 they would only slide up and down.
constexpr double kSectionTurn = 0.45;

/// Cuts `mark` and what follows it off `text`, and returns what followed.
std::string takeSuffix(std::string& text, char mark, char otherMark) {
    // The marks may come in either order. Taking '~' from "20@90,30~.25" returns ".25" and leaves
    // "20@90,30"; from "20~.25@90,30" it gives the same two results.
    const auto start = text.find(mark);
    if (start == std::string::npos) return {};
    const auto length = std::min(text.find(otherMark, start), text.size()) - start;
    std::string suffix = text.substr(start + 1, length - 1);
    text.erase(start, length);
    return suffix;
}

Image::Pixel sample(const Image::Pixel* pixels, int width, int height, double x, double y) {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    // Starting at .5 turns the cut to whole numbers at the end into rounding.
    double blue = .5, green = .5, red = .5, alpha = .5;
    for (int row = std::max(top, 0); row < std::min(top + 2, height); ++row) {
        for (int column = std::max(left, 0); column < std::min(left + 2, width); ++column) {
            // At x = 2.25, column 2 counts .75 and column 3 counts .25. Neighbours outside the
            // image are skipped and so count as transparent, which softens the edges.
            const double weight = (1 - std::abs(x - column)) * (1 - std::abs(y - row));
            const Image::Pixel pixel = pixels[row * width + column];
            blue += pixel.blue * weight;
            green += pixel.green * weight;
            red += pixel.red * weight;
            alpha += pixel.alpha * weight;
        }
    }
    return {std::uint8_t(blue), std::uint8_t(green), std::uint8_t(red), std::uint8_t(alpha)};
}

}  // namespace

Beat::Beat(const Params& params) : effort(numberOr(params, "effort", 1)), once(params.contains("once")) {
    // Set in the body because `cycle` is declared before `once` and would otherwise be initialised
    // before it.
    cycle = numberOr(params, once ? "t" : "phase", 0) * numberOr(params, "beats", 1);
}

double Beat::swing(double lag) const {
    // A late start is made up by a faster pace, so each movement ends at 1 with the cycle: with
    // lag .25 and cycle .5 it stands at .25 / .75, a third. A lag of 1 or more never starts, which
    // also avoids dividing by 0.
    if (once) return lag < 1 ? std::clamp((cycle - lag) / (1 - lag), 0.0, 1.0) : 0;
    return std::sin(kTurn * (cycle - lag));
}

Pose::Pose(const Setting& setting, const Beat& beat) {
    const auto colon = setting.name.find(':');
    const std::string kind = setting.name.substr(0, colon);
    id = setting.name.substr(colon + 1);

    std::string value = setting.value;
    const std::string lagText = takeSuffix(value, '~', '@');
    const double lag = lagText.empty() ? 0 : toNumber(lagText);
    pivot = takeSuffix(value, '@', '~');
    const auto amounts = toNumbers(value, kind == "move" ? 2 : 1, 2);
    const double first = amounts.front() * beat.effort * beat.swing(lag);
    const double second = amounts.back() * beat.effort * beat.swing(lag);

    needsPivot = kind == "swing" || kind == "grow";
    if (kind == "swing") {
        movement = "rotate(" + toText(first) + ")";
    } else if (kind == "grow") {
        // A scale of exactly 0 is a transform that cannot be inverted, which fails the whole drawing.
        const auto factor = [](double change) { return toText(std::abs(1 + change) < .001 ? .001 : 1 + change); };
        movement = "scale(" + factor(first) + " " + factor(second) + ")";
    } else if (kind == "move") {
        movement = "translate(" + toText(first) + " " + toText(second) + ")";
    } else if (kind == "fade") {
        // In a loop the extra quarter cycle makes progress 0 at the start and 1 halfway, for a lag
        // of 0. An amount of .6 then fades to .4 and back. A negative amount runs the other way,
        // from faded to full. Effort plays no part.
        const double progress = beat.once ? beat.swing(lag) : (1 + beat.swing(lag + .25)) / 2;
        opacity = std::clamp(1 - std::abs(amounts[0]) * (amounts[0] < 0 ? 1 - progress : progress), 0.0, 1.0);
    } else {
        throw SourceError("no movement '" + kind + "'");
    }
}

std::string Pose::transform(const std::string& elementPivot) const {
    if (!needsPivot) return movement;
    if (pivot.empty() && elementPivot.empty()) throw SourceError("'" + id + "' needs a pivot");
    // An element's pivot may be written "90, 30" or "90 30"; both become "90,30". The comma with a
    // space goes first, or it would turn into two commas.
    const auto point =
        toNumbers(pivot.empty() ? replaceAll(replaceAll(elementPivot, ", ", ","), " ", ",") : pivot, 2, 2);
    const auto shift = [&](double sign) {
        return "translate(" + toText(sign * point[0]) + " " + toText(sign * point[1]) + ")";
    };
    // SVG applies the rightmost transform first: the pivot moves to the origin, the movement
    // happens there, and the pivot moves back.
    return shift(1) + " " + movement + " " + shift(-1);
}

Bend::Bend(const std::string& setting, const Beat& beat) : cycle(beat.cycle) {
    const auto numbers = toNumbers(setting, 1, 3);
    amplitude = numbers[0] * beat.effort;
    waves = numbers.size() > 1 ? numbers[1] : 0.8;
    // The cap keeps 1 - steady, a divisor in apply, above 0.
    steady = numbers.size() > 2 ? std::min(numbers[2], 0.99) : 0.25;
}

Image Bend::apply(const Image& straight, double density) const {
    const int width = straight.width();
    const int height = straight.height();
    const auto sway = [&](double x) {
        const double along = x / width;
        // The first `steady` part of the width stays still. The lower limit of 0 matters, as a
        // negative base with the power 1.6 gives no number.
        const double freedom = std::max(0.0, (along - steady) / (1 - steady));
        return amplitude * density * std::pow(freedom, 1.6) * std::sin(kTurn * (cycle - waves * along));
    };

    Image bent(width, height);
    const Image::Pixel* source = straight.row(0);
    Image::Pixel* target = bent.row(0);
    for (int x = 0; x < width; ++x) {
        const double shift = sway(x);
        const double lean = (sway(x + .5) - sway(x - .5)) * kSectionTurn;
        for (int y = 0; y < height; ++y) {
            // Each target pixel looks up its source, so the result has no holes. The sideways
            // shift grows with the distance from the spine at mid-height: with a lean of .1, a
            // pixel 20 below it reads 2 further right.
            target[y * width + x] = sample(source, width, height, x + (y - shift - height / 2.0) * lean, y - shift);
        }
    }
    // Cairo must be told of pixels written behind its back, or it may draw from an older copy.
    cairo_surface_mark_dirty(bent.surface());
    return bent;
}

}  // namespace tide7::assets
