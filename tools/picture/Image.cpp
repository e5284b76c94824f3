/*
 * Keeps a picture in a cairo surface, changes its pixels and turns it into PNG or JPEG bytes.
 * Cairo stores colours multiplied by their alpha, in memory as blue, green, red and alpha: `blur`
 * can work on them as they are, while `recolour` and `toPng` divide the alpha out first. The two
 * effects that write to the memory directly flush the surface before and mark it dirty after,
 * since cairo would otherwise not know of the change.
 */
#include "tools/picture/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace tide7::assets {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kPngCompression = 2;

/// One pass of a box filter over `count` pixels that lie `stride` apart.
void boxBlur(Image::Pixel* pixels, int count, std::ptrdiff_t stride, int radius) {
    // The copy has `radius + 1` clear pixels before the line and `radius` after it, so the window
    // never leaves it and the picture fades out at its edges.
    std::vector<Image::Pixel> line(count + 2 * radius + 1);
    for (int i = 0; i < count; ++i) line[i + radius + 1] = pixels[i * stride];
    const int span = 2 * radius + 1;
    for (const auto channel : {&Image::Pixel::blue, &Image::Pixel::green, &Image::Pixel::red, &Image::Pixel::alpha}) {
        // Starting at half the span makes the division round to the nearest. With a radius of 1, a
        // lone 255 becomes (255 + 1) / 3 = 85 in three pixels.
        int sum = radius;
        for (int i = 0; i < span; ++i) sum += line[i].*channel;
        for (int i = 0; i < count; ++i) {
            // The window moves on by one: it gains the pixel `radius` ahead of `i` and drops the
            // one `radius + 1` behind, so the cost does not grow with the radius.
            sum += line[i + span].*channel - line[i].*channel;
            pixels[i * stride].*channel = static_cast<std::uint8_t>(sum / span);
        }
    }
}

// At least one pixel, so no side vanishes, and at most a million, so the conversion to `int`
// cannot overflow.
int toPixels(double length) {
    return static_cast<int>(std::clamp(std::round(length), 1.0, 1e6));
}

}  // namespace

Image::Image(int width, int height) : Image(nullptr) {
    if (std::max(width, height) > 2 * kLargestSide) throw SourceError("the picture is too large");
    handle.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Image::Image(Extent size, double density) : Image(toPixels(size.width * density), toPixels(size.height * density)) {}

Image Image::fromPng(const std::string& bytes) {
    std::string_view rest = bytes;
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& source = *static_cast<std::string_view*>(closure);
        // Data that ends early is a read error. Cairo reports it through the status of the surface
        // it returns, not with a null pointer, hence the check below.
        if (source.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, source.data(), length);
        source.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    Image image(cairo_image_surface_create_from_png_stream(read, &rest));
    if (cairo_surface_status(image.surface()) != CAIRO_STATUS_SUCCESS) throw SourceError("a cached picture is damaged");
    return image;
}

// Counts on rows without padding, which holds for cairo's formats of four bytes a pixel.
// `row(height())` is the end of the last row, and callers use it as such.
Image::Pixel* Image::row(int y) const {
    return reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())) + std::ptrdiff_t{y} * width();
}

PixelRect Image::visibleRect() const {
    const int columns = width();
    int left = columns, right = -1, top = height(), bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const Pixel* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x].alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Both edges count: columns 3 to 7 are 5 wide. A wholly clear image gives one pixel in the
    // corner, so the result is never empty.
    return right < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void Image::blur(double radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface());
    // Three box filters are close to a Gaussian.
    const int box = toPixels(radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height(); ++y) boxBlur(row(y), width(), 1, box);
        // Columns go through the same filter, with a step of one whole row from pixel to pixel.
        for (int x = 0; x < width(); ++x) boxBlur(row(0) + x, height(), width(), box);
    }
    cairo_surface_mark_dirty(surface());
}

void Image::addShadow(const Colour& colour, double dx, double dy, double radius) {
    Image shadow(width(), height());
    const Canvas silhouette = shadow.canvas();
    setSource(silhouette.get(), colour);
    // Uses only the alpha of the image, as a stencil for the colour. The shadow has the size of
    // the image, so what falls beyond an edge is lost.
    cairo_mask_surface(silhouette.get(), surface(), dx, dy);
    shadow.blur(radius);

    const Canvas target = canvas();
    // Paints beneath what is already there, so the shadow shows only where the image is not
    // opaque.
    cairo_set_operator(target.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(target.get(), shadow.surface(), 0, 0);
    cairo_paint(target.get());
}

void Image::recolour(const std::function<void(Colour&)>& change) {
    cairo_surface_flush(surface());
    std::for_each(row(0), row(height()), [&](Pixel& pixel) {
        // Clear pixels have no colour to change, and dividing by their alpha would be dividing by
        // zero.
        if (pixel.alpha == 0) return;
        const double alpha = pixel.alpha;
        // With an alpha of 128, a stored red of 64 is passed on as 0.5, and an answer of 1 is
        // stored as 128. `change` sees an alpha of 1, and what it does to that is ignored.
        Colour colour{pixel.red / alpha, pixel.green / alpha, pixel.blue / alpha, 1};
        change(colour);
        const auto store = [&](double value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0., 1.) * alpha));
        };
        pixel = {store(colour.blue), store(colour.green), store(colour.red), pixel.alpha};
    });
    cairo_surface_mark_dirty(surface());
}

std::string Image::toPng() const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto write = [](png_structp writer, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), length);
    };
    // The bytes go straight into a string, so there is nothing to flush.
    png_set_write_fn(png, &bytes, write, [](png_structp) {});
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, width(), height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, 0, 0);
    png_write_info(png, info);
    png_set_bgr(png);

    std::vector<Pixel> line(width());
    for (int y = 0; y < height(); ++y) {
        std::transform(row(y), row(y + 1), line.begin(), [](Pixel p) {
            if (p.alpha == 0 || p.alpha == 255) return p;
            const auto straight = [&](int value) {
                // PNG wants colours without the alpha: 64 at an alpha of 128 becomes (64 * 255 +
                // 64) / 128 = 128. Adding half the alpha rounds to the nearest.
                return static_cast<std::uint8_t>(std::min(255, (value * 255 + p.alpha / 2) / p.alpha));
            };
            return Pixel{straight(p.blue), straight(p.green), straight(p.red), p.alpha};
        });
        png_write_row(png, reinterpret_cast<png_bytep>(line.data()));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string Image::toJpeg() const {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = width();
    jpeg.image_height = height();
    jpeg.input_components = sizeof(Pixel);
    // A format of libjpeg-turbo that skips the fourth byte. The alpha is lost, and as the colours
    // are already multiplied by it, clear parts look as if they lay on black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height(); ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(row(y));
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer and its length are final only once compression has finished. The library
    // allocated the buffer with `malloc`, and destroying the compressor does not release it, so it
    // is freed here after the copy.
    std::string bytes(reinterpret_cast<char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

void setSource(cairo_t* canvas, const Colour& colour) {
    cairo_set_source_rgba(canvas, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace tide7::assets
