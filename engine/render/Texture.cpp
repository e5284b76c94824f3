#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/FullDetail.h"
#include "engine/scene/Director.h"

namespace tide7 {

struct Texture::Decoding {
    std::future<std::optional<Image>> image;
    float detail = 1;
    // While a picture on the device is replaced: the new one, and how many of its rows are uploaded.
    std::optional<Image> replacement;
    int rowsUploaded = 0;
    bool opaque = false;
    GpuObject gpu{GpuObject::Kind::Texture};

    std::optional<Image> taken() { return replacement ? std::exchange(replacement, std::nullopt) : image.get(); }
};

namespace {

// Below this many pixels, decoding takes less than a millisecond or two and is not worth a thread.
constexpr int kBackgroundPixels = 256 * 256;
// A drawable larger than this many times the design size shows the pictures' full detail.
constexpr float kFullDetailAbove = 1.25f;
// A picture that replaces another is uploaded in bands of about this many bytes a frame, so that no frame waits
// long; and so few are decoded at once, so that their pixels do not pile up.
constexpr std::size_t kBandBytes = 2 << 20;
constexpr int kReplacingAtOnce = 2;

struct Textures : Singleton<Textures> {
    PixelFormat defaultFormat = PixelFormat::Rgba8888;
    float density = kAssetScale;
    std::vector<WeakPtr<Texture>> decoding;
    // Every picture from a file, for its memory and for a change of density; and those to make again.
    std::vector<WeakPtr<Texture>> pictures;
    std::vector<WeakPtr<Texture>> toRefit;
    // The built tree's list of pictures kept at full detail, and the asset folder that it was read from.
    std::set<std::string, std::less<>> fullDetail;
    std::optional<std::string> fullDetailFolder;
};

template <class T>
void forgetGone(std::vector<WeakPtr<T>>& list) {
    std::erase_if(list, [](const T* entry) { return !entry; });
}

std::size_t bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba4444 ? 2 : 4;
}

std::string_view withoutAssetFolder(std::string_view path) {
    const std::string& folder = files::assetFolder();
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

bool keptAtFullDetail(std::string_view name) {
    Textures& textures = *Textures::instance();
    if (textures.fullDetailFolder != files::assetFolder()) {
        textures.fullDetailFolder = files::assetFolder();
        textures.fullDetail.clear();
        std::istringstream list(files::read(kFullDetailList).value_or(""));
        for (std::string line; std::getline(list, line);) {
            if (!line.empty()) textures.fullDetail.insert(line);
        }
    }
    return textures.fullDetail.contains(name);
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

struct GlFormat {
    GLenum format;
    GLenum type;
};

// An opaque picture in 16 bits spends the bits of its alpha on its colours.
GlFormat glFormatOf(PixelFormat format, bool opaque) {
    if (format == PixelFormat::Rgba8888) return {GL_RGBA, GL_UNSIGNED_BYTE};
    return opaque ? GlFormat{GL_RGB, GL_UNSIGNED_SHORT_5_6_5} : GlFormat{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
}

// Makes room for the bound texture's pixels, and fills it when they are given.
void allocatePixels(PixelSize size, GlFormat gl, const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), size.width, size.height, 0, gl.format, gl.type,
                 pixels);
}

// Sixteen levels band a soft edge into stripes of differing tint, so the rounding is dithered over squares of four
// by four pixels. One threshold for all four parts of a pixel keeps each premultiplied colour within its alpha.
constexpr std::array<int, 16> kDither{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// Rows `first` to `first + count` of the image, packed; the dither follows each pixel's place in the whole picture.
std::vector<std::uint16_t> packedIn16Bits(const Image& image, int first, int count, bool opaque) {
    const auto bits = [](int part, int width) { return (part * ((1 << width) - 1) + 127) / 255; };
    std::vector<std::uint16_t> packed(static_cast<std::size_t>(image.width) * count);
    const Color* pixels = image.pixels.data() + static_cast<std::size_t>(first) * image.width;
    for (std::size_t index = 0; index < packed.size(); ++index) {
        const Color c = pixels[index];
        const int x = static_cast<int>(index % image.width);
        const int y = first + static_cast<int>(index / image.width);
        // In sixteenths of a level, so that the levels average to the part's own value.
        const int threshold = kDither[y % 4 * 4 + x % 4] * 255 + 127;
        const auto dithered = [&](int part) { return (part * 15 * 16 + threshold) / (255 * 16); };
        packed[index] = static_cast<std::uint16_t>(opaque ? bits(c.r, 5) << 11 | bits(c.g, 6) << 5 | bits(c.b, 5)
                                                          : dithered(c.r) << 12 | dithered(c.g) << 8 |
                                                                dithered(c.b) << 4 | dithered(c.a));
    }
    return packed;
}

// Rows `first` to `first + count` of the image into the bound texture, which has room for it.
void uploadRows(const Image& image, int first, int count, PixelFormat format, bool opaque) {
    const GlFormat gl = glFormatOf(format, opaque);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (format == PixelFormat::Rgba8888) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, count, gl.format, gl.type,
                        image.pixels.data() + static_cast<std::size_t>(first) * image.width);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, count, gl.format, gl.type,
                        packedIn16Bits(image, first, count, opaque).data());
    }
}

void setFilters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool fitsDevice(const std::string& name, PixelSize size) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(size.width, size.height) <= limit) return true;
    logError("the picture %s is larger than the %d pixels that this device can draw", name.c_str(), limit);
    return false;
}

bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

}  // namespace

float pictureDensity(PixelSize drawable) {
    const float fit = std::min(drawable.width / kDesignSize.width, drawable.height / kDesignSize.height);
    return fit > kFullDetailAbove ? kAssetScale : kAssetScale / 2;
}

Texture::Texture(PixelSize pixels, float scale, Painter painter, std::string name)
    : name_(std::move(name)),
      pixels_{std::max(pixels.width, 1), std::max(pixels.height, 1)},
      stored_(pixels_),
      scale_(scale),
      painter_(std::move(painter)) {}

Texture::~Texture() = default;

Texture* Texture::createFromFile(std::string_view path, Decode when, float detail) {
    const std::string fullPath = files::fullPath(path);
    return createNamed(
        path, measureFile(fullPath), when, [fullPath] { return Image::decode(files::read(fullPath).value_or("")); },
        detail);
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

Texture* Texture::createNamed(std::string_view path, std::optional<PixelSize> pixels, Decode when, Painter painter,
                              float detail) {
    const std::string_view name = withoutAssetFolder(path);
    if (!pixels) {
        reportMissing(files::exists(path) ? "readable picture" : "picture", name);
        return nullptr;
    }
    Texture* texture = make<Texture>(*pixels, name.starts_with('/') ? 1 : kAssetScale, std::move(painter));
    texture->name_ = name;
    texture->format_ = defaultFormat();
    // A picture that keeps its full detail is treated as one not from a file, which is never shrunk.
    texture->density_ = keptAtFullDetail(name) ? 0 : texture->scale_ * detail;
    Textures& textures = *Textures::instance();
    if (textures.pictures.size() >= textures.pictures.capacity()) forgetGone(textures.pictures);
    textures.pictures.emplace_back(texture);
    if (when == Decode::Ahead && Director::instance()->renderer() &&
        pixels->width * pixels->height > kBackgroundPixels) {
        texture->startDecoding(texture->wantedDetail());
    }
    return texture;
}

float Texture::wantedDetail() const {
    // The dither of sixteen bits averages out only where the screen shows the mean of two by two texels.
    if (density_ <= 0 || format_ == PixelFormat::Rgba4444) return 1;
    return std::min(1.0f, Textures::instance()->density / density_);
}

void Texture::startDecoding(float detail) {
    // With both policies it is decoded at its first use when no thread can be started.
    constexpr auto kPolicy = std::launch::async | std::launch::deferred;
    auto decode = [painter = painter_, detail]() -> std::optional<Image> {
        std::optional<Image> image = painter();
        if (image && detail < 1) image = image->shrunk(detail);
        return image;
    };
    decoding_ = std::make_unique<Decoding>();
    decoding_->image = std::async(kPolicy, std::move(decode));
    decoding_->detail = detail;
    auto& decoding = Textures::instance()->decoding;
    std::erase_if(decoding, [](const Texture* other) { return !other || !other->decoding_; });
    decoding.emplace_back(this);
}

PixelFormat Texture::defaultFormat() {
    return Textures::instance()->defaultFormat;
}

void Texture::setDefaultFormat(PixelFormat format) {
    Textures::instance()->defaultFormat = format;
}

std::size_t Texture::storedBytes() const {
    return static_cast<std::size_t>(stored_.width) * stored_.height * bytesPerPixel(format_);
}

double Texture::picturesMegabytes() {
    auto& pictures = Textures::instance()->pictures;
    forgetGone(pictures);
    double bytes = 0;
    for (const Texture* picture : pictures) bytes += picture->gpu_ ? static_cast<double>(picture->storedBytes()) : 0;
    return bytes / (1 << 20);
}

Point Texture::coordinate(float x, float y) const {
    const Point share(x / pixels_.width, y / pixels_.height);
    // What GL drew itself has its bottom row first.
    return painter_ ? share : Point(share.x, 1 - share.y);
}

void Texture::refitAll() {
    Textures& textures = *Textures::instance();
    forgetGone(textures.pictures);
    textures.toRefit.assign(textures.pictures.begin(), textures.pictures.end());
}

void Texture::uploadOneWaiting() {
    Textures& textures = *Textures::instance();
    int replacing = 0;
    bool uploaded = false;
    for (Texture* texture : textures.decoding) {
        if (!texture || !texture->decoding_) continue;
        const bool isReplacing = static_cast<bool>(texture->gpu_);
        replacing += isReplacing;
        if (uploaded) continue;
        Decoding& decoding = *texture->decoding_;
        const bool ready =
            decoding.replacement || decoding.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!ready) continue;
        uploaded = true;
        if (!isReplacing) {
            texture->upload();
        } else if (texture->continueReplacing()) {
            --replacing;
        }
    }
    // One at a time, in the order in which they were loaded.
    while (replacing < kReplacingAtOnce && !textures.toRefit.empty()) {
        Texture* texture = textures.toRefit.front();
        textures.toRefit.erase(textures.toRefit.begin());
        if (!texture || !texture->gpu_ || texture->decoding_ || texture->damaged_ ||
            texture->detail_ == texture->wantedDetail()) {
            continue;
        }
        texture->startDecoding(texture->wantedDetail());
        ++replacing;
    }
}

bool Texture::continueReplacing() {
    Decoding& decoding = *decoding_;
    if (!decoding.replacement) {
        decoding.replacement = decoding.taken();
        const Image* image = decoding.replacement ? &*decoding.replacement : nullptr;
        if (!image || !fitsDevice(name_, {image->width, image->height})) {
            // The picture on the device stays as it is.
            decoding_ = nullptr;
            return true;
        }
        decoding.opaque = isOpaque(*image);
        glBindTexture(GL_TEXTURE_2D, decoding.gpu.generate());
        setFilters();
        allocatePixels({image->width, image->height}, glFormatOf(format_, decoding.opaque), nullptr);
    }
    const Image& image = *decoding.replacement;
    const bool opaque = decoding.opaque;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * bytesPerPixel(format_);
    const int rows =
        std::min(image.height - decoding.rowsUploaded, std::max(1, static_cast<int>(kBandBytes / rowBytes)));
    glBindTexture(GL_TEXTURE_2D, decoding.gpu.name());
    uploadRows(image, decoding.rowsUploaded, rows, format_, opaque);
    decoding.rowsUploaded += rows;
    if (decoding.rowsUploaded < image.height) return false;

    gpu_.swap(decoding.gpu);
    stored_ = {image.width, image.height};
    opaque_ = opaque;
    detail_ = decoding.detail;
    atlasCopy_.edition = 0;
    decoding_ = nullptr;
    // The drawable may have changed again meanwhile.
    if (detail_ != wantedDetail()) Textures::instance()->toRefit.emplace_back(this);
    return true;
}

bool Texture::uploadNow() {
    if (damaged_) return false;
    // The size is known before the pixels, which would be made for nothing.
    damaged_ = !fitsDevice(name_, pixels_);
    if (damaged_) return false;
    std::optional<Image> image;
    if (painter_) {
        const std::unique_ptr<Decoding> decoded = std::move(decoding_);
        const float detail = decoded ? decoded->detail : wantedDetail();
        image = decoded ? decoded->taken() : painter_();
        if (!decoded && image && detail < 1) image = image->shrunk(detail);
        damaged_ = !image;
        if (damaged_) {
            reportMissing("readable picture", name_);
            return false;
        }
        detail_ = detail;
    }
    const PixelSize size = image ? PixelSize{image->width, image->height} : pixels_;
    damaged_ = !fitsDevice(name_, size);
    if (damaged_) return false;

    glBindTexture(GL_TEXTURE_2D, gpu_.generate());
    setFilters();
    opaque_ = image && isOpaque(*image);
    stored_ = size;
    allocatePixels(size, glFormatOf(image ? format_ : PixelFormat::Rgba8888, opaque_), nullptr);
    if (image) uploadRows(*image, 0, image->height, format_, opaque_);
    if (painter_ && detail_ != wantedDetail()) Textures::instance()->toRefit.emplace_back(this);
    return true;
}

Texture* TextureCache::load(std::string_view path, Decode when, float detail) {
    // One whose pixels could not be had is read again, as an absent one is: the file may have been out of reach only
    // for a moment, when no descriptor was free. Sprites that have it keep it.
    if (Texture* cached = find(path); cached && !cached->damaged_) return cached;
    const bool packed = packageLoader_ && isPackage(path);
    Texture* texture = packed ? packageLoader_(files::fullPath(path)) : Texture::createFromFile(path, when, detail);
    if (packed && !texture) reportMissing("picture", withoutAssetFolder(path));
    add(path, texture);
    return texture;
}

Texture* TextureCache::find(std::string_view path) const {
    const auto found = textures_.find(withoutAssetFolder(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::fitDrawable(PixelSize drawable) {
    float& density = Textures::instance()->density;
    const float wanted = pictureDensity(drawable);
    if (wanted == density) return;
    density = wanted;
    Texture::refitAll();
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
