#pragma once

#include "tools/base/Support.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace tide7::assets {

/// Pixels per design point.
inline constexpr double kDensity = 2;
inline constexpr int kLargestSide = 4096;

struct Extent {
    double width = 0, height = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied pixels that cairo can draw on.
class Image {
public:
    /// In the order in which cairo keeps them on a little-endian machine.
    struct Pixel {
        std::uint8_t blue, green, red, alpha;
    };

    Image(int width, int height);
    /// `size` points at `density` pixels each.
    Image(Extent size, double density);
    static Image fromPng(const std::string& bytes);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return handle.get(); }
    Canvas canvas() { return {cairo_create(surface()), cairo_destroy}; }
    Pixel* row(int y) const;

    /// The smallest rectangle around all that shows; one pixel of a blank image.
    PixelRect visibleRect() const;

    void blur(double radius);
    /// Puts a blurred silhouette behind the picture.
    void addShadow(const Colour& colour, double dx, double dy, double radius);
    /// Replaces the straight colour of every pixel.
    void recolour(const std::function<void(Colour&)>& change);

    std::string toPng() const;
    std::string toJpeg() const;

private:
    explicit Image(cairo_surface_t* surface) : handle(surface, cairo_surface_destroy) {}

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> handle;
};

void setSource(cairo_t* canvas, const Colour& colour);

}  // namespace tide7::assets
