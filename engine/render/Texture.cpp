#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <future>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace tide7 {

struct Texture::Decoding {
    std::future<std::optional<Image>> image;
};

namespace {

// Below this many pixels, decoding takes less than a millisecond or two and is not worth a thread.
constexpr int kBackgroundPixels = 256 * 256;

struct Textures : Singleton<Textures> {
    PixelFormat defaultFormat = PixelFormat::Rgba8888;
    std::vector<WeakPtr<Texture>> decoding;
};

std::string_view withoutAssetFolder(std::string_view path) {
    const std::string& folder = files::assetFolder();
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

bool isPackage(std::string_view path) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    return !std::ranges::search(path, std::string_view(".qzp"), sameLetter).empty();
}

// A PNG says its size in its first bytes; a JPEG may say it anywhere.
std::optional<PixelSize> measureFile(const std::string& fullPath) {
    char start[32] = {};
    std::ifstream file(fullPath, std::ios::binary);
    if (!file.read(start, sizeof start)) return std::nullopt;
    if (const auto size = Image::measure({start, sizeof start})) return size;
    return Image::measure(files::read(fullPath).value_or(""));
}

void uploadPixels(PixelSize size, GLenum format, GLenum type, const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, type, pixels);
}

// An opaque picture spends the bits of its alpha on its colours.
// Sixteen levels band a soft edge into stripes of differing tint, so the rounding is dithered over squares of four
// by four pixels. One threshold for all four parts of a pixel keeps each premultiplied colour within its alpha.
constexpr std::array<int, 16> kDither{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

void uploadIn16Bits(const Image& image, bool opaque) {
    const auto bits = [](int part, int count) { return (part * ((1 << count) - 1) + 127) / 255; };
    std::vector<std::uint16_t> packed(image.pixels.size());
    for (std::size_t index = 0; index < packed.size(); ++index) {
        const Color c = image.pixels[index];
        const int x = static_cast<int>(index % image.width);
        const int y = static_cast<int>(index / image.width);
        // In sixteenths of a level, so that the levels average to the part's own value.
        const int threshold = kDither[y % 4 * 4 + x % 4] * 255 + 127;
        const auto dithered = [&](int part) { return (part * 15 * 16 + threshold) / (255 * 16); };
        packed[index] = static_cast<std::uint16_t>(opaque ? bits(c.r, 5) << 11 | bits(c.g, 6) << 5 | bits(c.b, 5)
                                                          : dithered(c.r) << 12 | dithered(c.g) << 8 |
                                                                dithered(c.b) << 4 | dithered(c.a));
    }
    uploadPixels({image.width, image.height}, opaque ? GL_RGB : GL_RGBA,
                 opaque ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
}

}  // namespace

Texture::Texture(PixelSize pixels, float scale, Painter painter, std::string name)
    : name_(std::move(name)),
      pixels_{std::max(pixels.width, 1), std::max(pixels.height, 1)},
      scale_(scale),
      painter_(std::move(painter)) {}

Texture::~Texture() = default;

Texture* Texture::createFromFile(std::string_view path, Decode when) {
    const std::string fullPath = files::fullPath(path);
    return createNamed(path, measureFile(fullPath), when,
                       [fullPath] { return Image::decode(files::read(fullPath).value_or("")); });
}

Texture* Texture::createFromBytes(std::string_view path, std::string bytes) {
    const auto pixels = Image::measure(bytes);
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    return createNamed(path, pixels, Decode::Ahead, [shared] { return Image::decode(*shared); });
}

Texture* Texture::create(Image image, float scale) {
    const PixelSize pixels{image.width, image.height};
    return make<Texture>(pixels, scale, [image = std::move(image)] { return image; });
}

Texture* Texture::createNamed(std::string_view path, std::optional<PixelSize> pixels, Decode when, Painter painter) {
    const std::string_view name = withoutAssetFolder(path);
    if (!pixels) {
        reportMissing(files::exists(path) ? "readable picture" : "picture", name);
        return nullptr;
    }
    Texture* texture = make<Texture>(*pixels, name.starts_with('/') ? 1 : kAssetScale, std::move(painter));
    texture->name_ = name;
    texture->format_ = defaultFormat();
    if (when == Decode::Ahead && Director::instance()->renderer() &&
        pixels->width * pixels->height > kBackgroundPixels) {
        // With both policies it is decoded at its first use when no thread can be started.
        constexpr auto kPolicy = std::launch::async | std::launch::deferred;
        texture->decoding_ = std::make_unique<Decoding>(Decoding{std::async(kPolicy, texture->painter_)});
        auto& decoding = Textures::instance()->decoding;
        std::erase_if(decoding, [](const Texture* other) { return !other || !other->decoding_; });
        decoding.emplace_back(texture);
    }
    return texture;
}

PixelFormat Texture::defaultFormat() {
    return Textures::instance()->defaultFormat;
}

void Texture::setDefaultFormat(PixelFormat format) {
    Textures::instance()->defaultFormat = format;
}

Point Texture::coordinate(float x, float y) const {
    const Point share(x / pixels_.width, y / pixels_.height);
    // What GL drew itself has its bottom row first.
    return painter_ ? share : Point(share.x, 1 - share.y);
}

void Texture::uploadOneWaiting() {
    for (Texture* texture : Textures::instance()->decoding) {
        if (texture && texture->decoding_ &&
            texture->decoding_->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            texture->upload();
            return;
        }
    }
}

bool Texture::uploadNow() {
    if (damaged_) return false;
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    const auto fits = [this, limit](PixelSize size) {
        damaged_ = std::max(size.width, size.height) > limit;
        if (damaged_) {
            logError("the picture %s is larger than the %d pixels that this device can draw", name_.c_str(), limit);
        }
        return !damaged_;
    };
    // The size is known before the pixels, which would be made for nothing.
    if (!fits(pixels_)) return false;
    std::optional<Image> image;
    if (painter_) {
        image = decoding_ ? std::exchange(decoding_, nullptr)->image.get() : painter_();
        damaged_ = !image;
        if (damaged_) {
            reportMissing("readable picture", name_);
            return false;
        }
    }
    const PixelSize size = image ? PixelSize{image->width, image->height} : pixels_;
    if (!fits(size)) return false;

    glBindTexture(GL_TEXTURE_2D, gpu_.generate());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    opaque_ = image && std::ranges::all_of(image->pixels, [](Color pixel) { return pixel.a == 255; });
    if (image && format_ == PixelFormat::Rgba4444) {
        uploadIn16Bits(*image, opaque_);
    } else {
        uploadPixels(size, GL_RGBA, GL_UNSIGNED_BYTE, image ? image->pixels.data() : nullptr);
    }
    return true;
}

Texture* TextureCache::load(std::string_view path, Decode when) {
    if (Texture* cached = find(path)) return cached;
    const bool packed = packageLoader_ && isPackage(path);
    Texture* texture = packed ? packageLoader_(files::fullPath(path)) : Texture::createFromFile(path, when);
    if (packed && !texture) reportMissing("picture", withoutAssetFolder(path));
    add(path, texture);
    return texture;
}

Texture* TextureCache::find(std::string_view path) const {
    const auto found = textures_.find(withoutAssetFolder(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addBytes(std::string_view path, std::string bytes) {
    Texture* texture = Texture::createFromBytes(path, std::move(bytes));
    add(path, texture);
    return texture;
}

void TextureCache::add(std::string_view path, Texture* texture) {
    if (texture) textures_.insert_or_assign(std::string(withoutAssetFolder(path)), texture);
}

void TextureCache::remove(std::string_view path) {
    textures_.erase(std::string(withoutAssetFolder(path)));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace tide7
