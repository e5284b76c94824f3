/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels, writes pixels out in either format, and
 * shrinks pictures. decode() first has measure() read the size from the header, so that unknown or
 * oversized data is refused before the codec runs. save() goes the other way and divides the alpha
 * out again for PNG. shrunk() averages source pixels by the area covered, which suits
 * premultiplied colour because clear pixels add none.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7 {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and GL as they lie");

// SDL_image would start its codecs on first use, which is not safe from two threads at once.
void startCodecs() {
    // A static local is initialised once, and a second thread that arrives meanwhile waits for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The surface borrows the pixels, so the image must outlive it and keep its buffer.
Surface surfaceOver(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Without the unsigned cast a byte above 0x7f could be sign-extended and spoil the higher bits.
// The bytes 01 02 give 258. Callers check the length first, as substr throws when `at` is past the
// end.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// Compared before the cast to int, where a huge width could turn negative and pass.
std::optional<PixelSize> checkedSize(std::size_t width, std::size_t height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the markers as the decoder does, so that the frame it finds is the one that will be decoded: a marker that
// has no length of its own must not hide a larger frame behind bytes taken for one.
std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    // Starts behind the two opening bytes. Nine bytes reach from a marker to the end of a frame's
    // width: marker 2, length 2, precision 1, height 2, width 2.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        const bool standsAlone = marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
        // A second 0xff is padding, so one byte is skipped and the next may be the marker. A
        // stored length counts its own two bytes but not the marker's: length 16 moves on by 18.
        // Each step is at least 1, so the walk ends.
        at += marker == 0xff ? 1 : standsAlone ? 2 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Undoes premultiplication: a part of 100 at alpha 128 becomes 199. A part greater than its alpha
// is capped at 255, and alpha 0 leaves nothing to divide by.
Color straightened(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto restored = [&](int part) { return static_cast<std::uint8_t>(SDL_min(255, part * 255 / color.a)); };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

// The source pixels that a pixel of a shrunk side covers, with the share of each. Pixels cover a little more than
// one source pixel and at most two, so that the shrunk picture ends where the source does.
struct Taps {
    int first = 0;
    float weights[3] = {};
    int count = 0;
};

std::vector<Taps> shrunkTaps(int length, int shrunk) {
    const double span = static_cast<double>(length) / shrunk;
    std::vector<Taps> taps(shrunk);
    for (int i = 0; i < shrunk; ++i) {
        const double from = i * span;
        const double to = (i + 1) * span;
        Taps& tap = taps[i];
        tap.first = static_cast<int>(from);
        // Rounding may push the last end past the source or add a sliver of a fourth pixel; the
        // two extra conditions keep both out of bounds.
        for (int source = tap.first; source < to && source < length && tap.count < 3; ++source) {
            const double covered = std::min<double>(to, source + 1) - std::max<double>(from, source);
            tap.weights[tap.count++] = static_cast<float>(covered / span);
        }
    }
    return taps;
}

int shrunkLength(int length, float share) {
    // A share that lands on a whole number of pixels is not pushed over it by rounding.
    constexpr float kSlack = 1e-3f;
    // Rounded up, but never under half the length, since a span over 2 could need more than three
    // taps. At a share of 0.75, 10 becomes 8; at 0.25 it stays at 5.
    return std::clamp(static_cast<int>(std::ceil(length * share - kSlack)), (length + 1) / 2, length);
}

// Both sides even: each pixel is the mean of a block of four.
Image halvedEvenly(const Image& image) {
    Image halved({image.width / 2, image.height / 2});
    for (int y = 0; y < halved.height; ++y) {
        const Color* upper = image.pixels.data() + static_cast<std::size_t>(2 * y) * image.width;
        const Color* lower = upper + image.width;
        Color* to = &halved.at(0, y);
        for (int x = 0; x < halved.width; ++x) {
            const Color a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
            // Adding 2 before dividing by 4 rounds to the nearest value.
            const auto mean = [](int p, int q, int r, int s) {
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            to[x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                     mean(a.a, b.a, c.a, d.a)};
        }
    }
    return halved;
}

}  // namespace

Image::Image(PixelSize size, Color fill)
    : width(size.width), height(size.height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so width lies at
    // 16 and height at 20.
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        return checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    return bytes.starts_with("\xff\xd8") ? measureJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // The converted surface is made before reset() frees the old one. A failed conversion leaves
    // null, which is caught below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image({surface->w, surface->h});
    for (int y = 0; y < image.height; ++y) {
        // Rows are found through the pitch, which may be greater than the width times 4.
        const auto* from =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        Color* to = &image.at(0, y);
        for (int x = 0; x < image.width; ++x) {
            // A clear pixel keeps the image's initial fill, so colour stored behind zero alpha is
            // dropped.
            if (from[x].a != 0) to[x] = from[x].a == 255 ? from[x] : premultiplied(from[x], from[x].a);
        }
    }
    return image;
}

bool Image::save(std::string_view path) const {
    startCodecs();
    const std::string fullPath = files::fullPath(path);
    const bool asJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    Image copy = *this;
    // JPEG has no alpha. Its pixels stay premultiplied, which looks like the picture over black.
    if (!asJpeg) {
        for (Color& pixel : copy.pixels) pixel = straightened(pixel);
    }

    // Encoded in memory first, so that a full disk leaves no half of a file.
    constexpr std::size_t kHeadroom = 1 << 16;
    // The memory stream cannot grow, so the room is set beforehand: a picture of 100 by 100 gets
    // 50000 + 65536 bytes.
    std::string bytes(pixels.size() * 5 + kHeadroom, '\0');
    const Surface surface = surfaceOver(copy);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && stream && !pixels.empty() &&
                         (asJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality)
                                 : IMG_SavePNG_RW(surface.get(), stream, 0)) == 0;
    if (stream) {
        // The stream's position is the encoded length, and has to be read before closing.
        bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
        SDL_RWclose(stream);
    }
    if (encoded && files::write(fullPath, bytes)) return true;
    logError("cannot save the picture %s", fullPath.c_str());
    return false;
}

Image Image::shrunk(float share) const {
    const PixelSize size{shrunkLength(width, share), shrunkLength(height, share)};
    if (size == PixelSize{width, height}) return *this;
    if (width % 2 == 0 && height % 2 == 0 && size == PixelSize{width / 2, height / 2}) return halvedEvenly(*this);
    const std::vector<Taps> across = shrunkTaps(width, size.width);
    const std::vector<Taps> down = shrunkTaps(height, size.height);
    Image result({static_cast<int>(across.size()), static_cast<int>(down.size())});
    std::vector<std::array<float, 4>> row(across.size());
    for (int y = 0; y < result.height; ++y) {
        // Holds the sums of one result row, so it starts from zero each time.
        std::ranges::fill(row, std::array<float, 4>{});
        const Taps& vertical = down[y];
        for (int v = 0; v < vertical.count; ++v) {
            const Color* source = pixels.data() + static_cast<std::size_t>(vertical.first + v) * width;
            for (int x = 0; x < result.width; ++x) {
                const Taps& horizontal = across[x];
                for (int h = 0; h < horizontal.count; ++h) {
                    const Color pixel = source[horizontal.first + h];
                    // The product is the share of the area; over one result pixel these add up to
                    // about 1.
                    const float weight = vertical.weights[v] * horizontal.weights[h];
                    row[x][0] += weight * pixel.r;
                    row[x][1] += weight * pixel.g;
                    row[x][2] += weight * pixel.b;
                    row[x][3] += weight * pixel.a;
                }
            }
        }
        const auto rounded = [](float part) {
            return static_cast<std::uint8_t>(std::clamp(part + 0.5f, 0.0f, 255.0f));
        };
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) = {rounded(row[x][0]), rounded(row[x][1]), rounded(row[x][2]), rounded(row[x][3])};
        }
    }
    return result;
}

}  // namespace tide7
