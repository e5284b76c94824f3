#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Decode.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace tide7 {

// Pixels to a point in the game's own pictures and in text.
inline constexpr float kAssetScale = 2;
// The screen that the game's pictures are drawn for, in points.
inline constexpr Size kDesignSize{960, 640};

// The pixels a design point at which pictures are worth keeping on a drawable of this size: `kAssetScale` when it is
// more than 1.25 times the design size, in the direction in which the design fits, else half of that.
float pictureDensity(PixelSize drawable);

enum class PixelFormat { Rgba8888, Rgba4444 };

// A picture to draw with. Its size is known at once; its pixels are made only if there is a renderer, large files
// in the background.
class Texture : public Ref {
public:
    // Called when the pixels are first needed, and again should the drawing context be replaced.
    using Painter = std::function<std::optional<Image>()>;

    // Null, and a report, when the file is absent or no picture. `TextureCache::load` is the usual way. `detail` is
    // the share of the full size at which the file is stored.
    static Texture* createFromFile(std::string_view path, Decode when = Decode::Ahead, float detail = 1);
    // The same from the bytes of a PNG or JPEG file, which `path` only names.
    static Texture* createFromBytes(std::string_view path, std::string bytes);
    static Texture* create(Image image, float scale = kAssetScale);

    // Of the files that are loaded from now on.
    static PixelFormat defaultFormat();
    static void setDefaultFormat(PixelFormat format);
    // The memory of the pictures from files that are on the device now, in units of 2^20 bytes.
    static double picturesMegabytes();

    // Without a painter, the texture is one for `Renderer::drawInto`. The name is for the log.
    Texture(PixelSize pixels, float scale, Painter painter = nullptr, std::string name = {});

    // The path, without the asset folder, or what the painter paints.
    const std::string& name() const { return name_; }
    Size size() const { return {pixels_.width / scale_, pixels_.height / scale_}; }
    // Of the picture at full detail: all measures and texture coordinates count in these.
    PixelSize pixelSize() const { return pixels_; }
    float scale() const { return scale_; }
    // The share of its full width and height at which the device holds the picture: 1, or less where the screen
    // shows less.
    float detail() const { return detail_; }
    // The texture coordinate of a place given in pixels from the top left.
    Point coordinate(float x, float y) const;

private:
    friend class Atlas;
    friend class Renderer;
    friend class TextureCache;
    struct Decoding;

    struct AtlasCopy {
        Rect texCoords;
        unsigned edition = 0;
        unsigned lastFrame = 0;
    };

    ~Texture() override;

    static Texture* createNamed(std::string_view path, std::optional<PixelSize> pixels, Decode when, Painter painter,
                                float detail = 1);
    // Uploads one picture whose decoding has ended, so that its first use does not hold up a frame, and a band of
    // one that is being replaced at another density.
    static void uploadOneWaiting();
    // The pictures that are on the device at another density than the drawable's are made again in the background.
    static void refitAll();
    // False when there are no pixels to be had.
    bool upload() { return gpu_ || uploadNow(); }
    bool uploadNow();
    float wantedDetail() const;
    void startDecoding(float detail);
    // False while bands are left to upload.
    bool continueReplacing();
    std::size_t storedBytes() const;

    std::string name_;
    PixelSize pixels_;
    // On the device.
    PixelSize stored_;
    float scale_;
    // The pixels a point that the file holds; 0 for pictures not from a file and those that the built tree lists as
    // kept at full detail, which are kept as they are.
    float density_ = 0;
    float detail_ = 1;
    Painter painter_;
    std::unique_ptr<Decoding> decoding_;
    PixelFormat format_ = PixelFormat::Rgba8888;
    bool opaque_ = false;
    bool damaged_ = false;
    AtlasCopy atlasCopy_;
    GpuObject gpu_{GpuObject::Kind::Texture};
    GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    GpuObject stencil_{GpuObject::Kind::Renderbuffer};
};

// Textures by path. A relative path and the full path of the same asset are one key.
class TextureCache : public Singleton<TextureCache> {
public:
    // Null, and a report, when the picture cannot be read. One that could not be drawn from is read again.
    Texture* load(std::string_view path, Decode when = Decode::Ahead, float detail = 1);
    // Only what is cached.
    Texture* find(std::string_view path) const;
    // Pictures from files are kept at the density that a drawable of this size needs (`pictureDensity`), those loaded
    // already too: they are made again in the background, and drawn as they were until then. Pictures stored at a
    // lower density are never made larger; those listed in `kFullDetailList` and those in 16 bits stay at full detail.
    // At full detail until called.
    void fitDrawable(PixelSize drawable);
    // Caches the bytes of a PNG or JPEG file under the path; null when they are no picture.
    Texture* addBytes(std::string_view path, std::string bytes);
    void add(std::string_view path, Texture* texture);

    // `load` hands it the full path of every uncached picture whose path holds ".qzp" in either case.
    using PackageLoader = std::function<Texture*(const std::string& fullPath)>;
    void setPackageLoader(PackageLoader loader) { packageLoader_ = std::move(loader); }

    // Sprites and frames keep the textures that they have.
    void remove(std::string_view path);
    void removeUnused();
    void purge() { textures_.clear(); }

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
    PackageLoader packageLoader_;
};

}  // namespace tide7
