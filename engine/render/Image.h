#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace tide7 {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

constexpr Color premultiplied(Color color, std::uint8_t alpha) {
    const auto scaled = [alpha](std::uint8_t part) { return static_cast<std::uint8_t>((part * alpha + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), alpha};
}

// Pixels in memory: premultiplied, the top row first. Any thread may work on one.
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    explicit Image(PixelSize size, Color fill = kClear);

    // From the bytes of a PNG or JPEG file; nothing when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);
    // Reads the header only.
    static std::optional<PixelSize> measure(std::string_view bytes);
    // As JPEG when the path ends in ".jpg" or ".jpeg", else as PNG. A failure is logged.
    bool save(std::string_view path) const;
    // At `share` (from 0.5 to 1) of the width and the height, rounded up. Each pixel is the average of the area that
    // it covers, so that the picture spans the same place: a share of its width or height is the same part of it.
    Image shrunk(float share) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace tide7
