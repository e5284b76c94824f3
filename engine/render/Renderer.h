#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Atlas.h"
#include "engine/render/Blend.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace tide7 {

class Mesh;
class Shader;
class Texture;

// A rectangle of the drawing surface, in pixels from its lower left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The largest centred rectangle of the logical size's proportions.
    static Viewport letterbox(PixelSize surface, Size logical);
};

// In world points; the colour is premultiplied.
struct Vertex {
    Point position;
    Point texCoord;
    Color color;
};

// Corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// Neighbouring quads of one material are drawn in one call. No texture is plain white; no shader is texture x colour.
struct Material {
    Texture* texture = nullptr;
    Shader* shader = nullptr;
    Blend blend = Blend::Normal;

    bool operator==(const Material&) const = default;
};

// Draws through OpenGL ES 2.0, in the order asked. There is one at a time. A context with a stencil buffer must be
// current for all its life; after a lost context, make a new renderer and everything is uploaded again.
class Renderer {
public:
    struct Counts {
        int drawCalls = 0;
        int quads = 0;
    };

    // The viewport starts as the context's own.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the logical size is shown. The rest of the surface is black.
    Viewport viewport() const { return viewport_; }
    void setViewport(Viewport viewport) { viewport_ = viewport; }

    void beginFrame(Size logical);
    void endFrame();
    // Since the last `beginFrame`.
    Counts counts() const { return counts_; }

    // `color` is not premultiplied.
    void fillRect(const Affine& toWorld, Rect rect, Color color);
    // `texCoords` has its origin at the rectangle's lower left, and may be of negative size. `tint` is premultiplied.
    void drawRect(const Material& material, const Affine& toWorld, Rect rect, Rect texCoords, Color tint);
    void drawQuad(const Material& material, const Quad& quad);
    // One call of its own.
    void drawMesh(const Material& material, Mesh& mesh);

    // The quads that `draw` asks for are drawn one material after the other, in the order in which the materials
    // first came. Only quads may be drawn meanwhile.
    void drawByMaterial(const std::function<void()>& draw);

    // Limits drawing to a rectangle in world points, within the limits already pushed.
    void pushScissor(Rect world);
    void popScissor();

    // Shows what `drawContent` draws only where `drawStencil` draws with an alpha above the threshold, or only
    // elsewhere. A threshold of 1 takes whole quads. Nests eight deep.
    void drawStencilled(const std::function<void()>& drawStencil, const std::function<void()>& drawContent,
                        bool inverted, float alphaThreshold);

    // Clears the texture and has `draw` draw into it, in its points; inside a frame or outside. False when it cannot.
    bool drawInto(Texture& texture, Color background, const std::function<void()>& draw);

    // The viewport as last drawn: call them before the buffers are swapped.
    Image readFrame();
    bool saveFrame(std::string_view path) { return readFrame().save(path); }
    // One pixel of it, counted from the viewport's lower left.
    Color readPixel(int x, int y);
    // What `drawInto` left in the texture.
    std::optional<Image> readTexture(Texture& texture);

private:
    friend class Atlas;

    // What is being drawn on, and the limits in force there.
    struct Target {
        unsigned framebuffer = 0;
        Viewport viewport;
        Size logical{1, 1};
        std::vector<Viewport> scissors;
        // One stencil bit for each clip in force, and the value that lets a pixel through.
        unsigned stencilBits = 0;
        unsigned stencilPass = 0;
        // While a stencil is being drawn: its bit and its alpha threshold.
        unsigned writingBit = 0;
        float alphaThreshold = 1;
    };

    struct Pile {
        Material material;
        std::vector<Quad> quads;
    };

    static Quad quadOf(const Affine& toWorld, Rect rect, Rect texCoords, Color tint);
    void submit(const Material& material, const Quad& quad, bool tinted);
    Quad& nextPiledQuad(const Material& material);
    Quad& nextQuad(const Material& material);
    void flush();
    bool useMaterial(Texture* texture, Shader* shader, Blend blend, bool tinted);
    bool attachFramebuffer(Texture& texture);
    // Has `draw` draw into the framebuffer, whose pixels are its points, outside a frame; nothing when it cannot.
    void drawIntoFramebuffer(unsigned framebuffer, PixelSize pixels, const std::function<void()>& draw);
    // Within that, the picture's pixels as they are, into a rectangle in pixels. False when it has none.
    bool drawPixels(Texture& picture, Rect into, Rect texCoords);
    void clear(Color color);
    void applyTarget();
    void applyScissor();
    void applyStencil();

    Viewport viewport_;
    Target target_;
    Counts counts_;

    std::vector<Quad> quads_;
    std::size_t quadCount_ = 0;
    RefPtr<Texture> batchTexture_;
    RefPtr<Shader> batchShader_;
    Blend batchBlend_ = Blend::Normal;
    bool batchTinted_ = false;

    // Those beyond `pileCount_` only keep their memory.
    std::vector<Pile> piles_;
    std::size_t pileCount_ = 0;
    bool piling_ = false;

    Atlas atlas_;
    RefPtr<Texture> white_;
    RefPtr<Shader> plainShader_;
    RefPtr<Shader> tintShader_;
    RefPtr<Shader> fillShader_;
    RefPtr<Shader> alphaTestShader_;
    GpuObject vertexBuffer_{GpuObject::Kind::Buffer};
    GpuObject indexBuffer_{GpuObject::Kind::Buffer};
};

}  // namespace tide7
