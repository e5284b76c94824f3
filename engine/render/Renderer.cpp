// Batching and drawing. Clipping and other targets are in RendererTargets.cpp.
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

// As many as 16-bit indices reach.
constexpr std::size_t kMaxQuads = 0x10000 / 4;

// A sheet's coordinates need more than medium precision. The main function follows.
constexpr std::string_view kFragmentInputs = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
)";

// The shared inputs leave main open, so a body holds statements only and the brace is added here.
Shader* standardShader(std::string_view body) {
    return Shader::create(std::string(kFragmentInputs).append(body).append("}"));
}

// Colours are premultiplied and the source factor is GL_ONE throughout, so a blend differs only in
// how much of the destination it keeps.
GLenum destinationFactor(Blend blend) {
    switch (blend) {
        case Blend::Additive: return GL_ONE;
        case Blend::DestinationAlpha: return GL_DST_ALPHA;
        case Blend::Replace: return GL_ZERO;
        case Blend::Normal: break;
    }
    return GL_ONE_MINUS_SRC_ALPHA;
}

void pointAttribute(GLuint location, GLint parts, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so that a colour part of 255 reaches the shader as 1. The offset
    // counts within the buffer bound to GL_ARRAY_BUFFER, which must therefore be bound before this
    // call.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class Buffer>
void bindBuffer(GLenum target, Buffer& buffer) {
    // Data goes up on first use and after a change; otherwise binding is enough. A buffer that
    // changes after its first upload is marked as dynamic from then on.
    const bool isNew = !buffer.gpu;
    glBindBuffer(target, isNew ? buffer.gpu.generate() : buffer.gpu.name());
    if (isNew || buffer.changed) {
        glBufferData(target, static_cast<GLsizeiptr>(buffer.values.size() * sizeof buffer.values[0]),
                     buffer.values.data(), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    }
    buffer.changed = false;
}

}  // namespace

// A surface of 1000 x 500 with a logical size of 100 x 100 gives a scale of 5 and a 500 x 500
// viewport at x 250, y 0.
Viewport Viewport::letterbox(PixelSize surface, Size logical) {
    const float scale = std::min(surface.width / logical.width, surface.height / logical.height);
    const int width = static_cast<int>(std::lround(logical.width * scale));
    const int height = static_cast<int>(std::lround(logical.height * scale));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Renderer::Renderer()
    : quads_(kMaxQuads),
      white_(Texture::create(Image({1, 1}, kWhite))),
      plainShader_(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord);")),
      tintShader_(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;")),
      fillShader_(standardShader("gl_FragColor = v_color;")),
      alphaTestShader_(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"
                                      "if (gl_FragColor.a <= u_alphaThreshold) discard;")) {
    // Must come before the two buffers below are generated, or their new names would be forgotten
    // too.
    GpuObject::forgetAll();
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    viewport_ = target_.viewport = {box[0], box[1], box[2], box[3]};
    glDisable(GL_DITHER);

    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    // Each quad becomes two triangles sharing the diagonal from corner 0 to corner 2; the second
    // quad gets 4, 5, 6, 4, 6, 7. The pattern is the same for all quads, so a flush need only
    // upload vertices.
    for (std::size_t first = 0; first < kMaxQuads * 4; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.generate());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    vertexBuffer_.generate();
}

// The context takes its objects with it, and may be gone already.
Renderer::~Renderer() {
    GpuObject::forgetAll();
}

void Renderer::beginFrame(Size logical) {
    counts_ = {};
    atlas_.beginFrame(*this);
    // Replaces the whole target, which also drops scissors and stencil bits left from before.
    target_ = {.viewport = viewport_, .logical = logical};
    applyTarget();
    clear(kBlack);
    Texture::uploadOneWaiting();
}

void Renderer::endFrame() {
    flush();
    // Lets go of the last texture, so that the batch does not keep it alive between frames.
    batchTexture_ = nullptr;
}

void Renderer::fillRect(const Affine& toWorld, Rect rect, Color color) {
    drawRect({}, toWorld, rect, {}, premultiplied(color, color.a));
}

Quad Renderer::quadOf(const Affine& toWorld, Rect rect, Rect texCoords, Color tint) {
    const Point origin = toWorld.apply(rect.origin());
    // The edges are directions and leave out the translation, which only the origin needs.
    const Point across(toWorld.a * rect.width, toWorld.b * rect.width);
    const Point up(toWorld.c * rect.height, toWorld.d * rect.height);
    return {{{origin, texCoords.origin(), tint},
             {origin + across, {texCoords.right(), texCoords.y}, tint},
             {origin + across + up, {texCoords.right(), texCoords.top()}, tint},
             {origin + up, {texCoords.x, texCoords.top()}, tint}}};
}

void Renderer::drawRect(const Material& material, const Affine& toWorld, Rect rect, Rect texCoords, Color tint) {
    // A shader of the caller's may ignore the tint, and a stencil may ignore alpha.
    if (tint == kClear && !material.shader && !target_.writingBit) return;
    submit(material, quadOf(toWorld, rect, texCoords, tint), tint != kWhite);
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    submit(material, quad, std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color != kWhite; }));
}

void Renderer::submit(const Material& material, const Quad& quad, bool tinted) {
    // A shader of the caller's may read the picture in any way.
    if (const Rect* copy = material.shader ? nullptr : atlas_.use(material.texture)) {
        for (Vertex& corner : nextQuad({atlas_.page(), nullptr, material.blend}) = quad) {
            // Maps a share of the picture to the atlas page: with a copy at x 0.5 and 0.25 wide,
            // 0.5 becomes 0.625. Pictures on the same page can then share a batch.
            corner.texCoord = copy->origin() + Point(corner.texCoord.x * copy->width, corner.texCoord.y * copy->height);
        }
    } else {
        nextQuad(material) = quad;
    }
    // Comes after nextQuad, which may flush the previous batch and reset this flag. One tinted
    // quad makes its whole batch use the tint program.
    batchTinted_ |= tinted;
}

void Renderer::drawByMaterial(const std::function<void()>& draw) {
    // A nested call adds to the outer call's piles.
    if (piling_) return draw();
    // Quads asked for earlier must reach the surface before the piled ones.
    flush();
    piling_ = true;
    draw();
    piling_ = false;
    // Materials A, B, A, B leave two piles and so two batches instead of four. Piling is already
    // off, so drawQuad now fills the ordinary batch; clearing a pile keeps its memory for the next
    // use.
    for (Pile& pile : std::span(piles_).first(std::exchange(pileCount_, 0))) {
        for (const Quad& quad : pile.quads) drawQuad(pile.material, quad);
        pile.quads.clear();
    }
}

Quad& Renderer::nextPiledQuad(const Material& material) {
    std::size_t index = 0;
    while (index < pileCount_ && piles_[index].material != material) ++index;
    if (index == pileCount_ && ++pileCount_ > piles_.size()) piles_.emplace_back();
    piles_[index].material = material;
    // The reference holds only until this pile, or the list of piles, grows again, so the caller
    // must fill the quad at once.
    return piles_[index].quads.emplace_back();
}

Quad& Renderer::nextQuad(const Material& material) {
    if (piling_) return nextPiledQuad(material);
    // A full batch is flushed even when the material stays the same, which keeps quadCount_ within
    // quads_ and the indices within 16 bits.
    if (material.texture != batchTexture_ || material.shader != batchShader_ || material.blend != batchBlend_ ||
        quadCount_ == kMaxQuads) {
        flush();
        batchTexture_ = material.texture;
        batchShader_ = material.shader;
        batchBlend_ = material.blend;
    }
    return quads_[quadCount_++];
}

void Renderer::flush() {
    // Count and tint are reset before anything can fail, so a batch whose material cannot be used
    // is dropped and not tried again.
    const auto count = static_cast<GLsizei>(std::exchange(quadCount_, 0));
    const bool tinted = std::exchange(batchTinted_, false);
    if (count == 0 || !useMaterial(batchTexture_, batchShader_, batchBlend_, tinted)) return;

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)), quads_.data(), GL_STREAM_DRAW);
    pointAttribute(Shader::kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    pointAttribute(Shader::kTexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
    pointAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    ++counts_.drawCalls;
    counts_.quads += count;
}

void Renderer::drawMesh(const Material& material, Mesh& mesh) {
    // Keeps the order: quads still waiting were asked for before the mesh.
    flush();
    const auto& indices = mesh.indices_.values;
    // Both arrays hold two floats for each vertex, and the shorter one sets the limit: 8 and 6
    // floats make 3 vertices, so an index of 3 skips the mesh.
    const std::size_t vertices = std::min(mesh.positions_.values.size(), mesh.texCoords_.values.size()) / 2;
    if (indices.empty() || std::ranges::max(indices) >= vertices) return;
    if (!useMaterial(material.texture, material.shader, material.blend, false)) return;

    bindBuffer(GL_ARRAY_BUFFER, mesh.positions_);
    pointAttribute(Shader::kPosition, 2, GL_FLOAT, 0, 0);
    bindBuffer(GL_ARRAY_BUFFER, mesh.texCoords_);
    pointAttribute(Shader::kTexCoord, 2, GL_FLOAT, 0, 0);
    // A mesh has no colours of its own, so every vertex gets constant white; flush turns the array
    // on again for quads.
    glDisableVertexAttribArray(Shader::kColor);
    glVertexAttrib4f(Shader::kColor, 1, 1, 1, 1);
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices_);
    glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++counts_.drawCalls;
}

// Picks the cheapest program and blending that give the same pixels: without a GPU, each saving is paid per pixel.
bool Renderer::useMaterial(Texture* texture, Shader* shader, Blend blend, bool tinted) {
    Texture& picture = texture ? *texture : *white_;
    if (!picture.upload()) return false;
    // Opaque, untinted pixels replace what is below them, so blending can be off. A caller's
    // shader may output any alpha, which rules this out for Normal.
    const bool covers = blend == Blend::Replace || (picture.opaque_ && !tinted && !shader && blend == Blend::Normal);
    // While a stencil is drawn with a threshold below 1, the alpha test takes the place of even a
    // caller's shader, since discarded pixels leave the stencil alone.
    if (target_.writingBit && target_.alphaThreshold < 1) {
        shader = alphaTestShader_;
    } else if (!shader) {
        shader = !texture ? fillShader_ : tinted ? tintShader_ : plainShader_;
    }
    if (!shader->use()) return false;

    // Uniforms go to the program in use, hence after use(). These are scale and offset to clip
    // space: at a width of 800, x = 400 becomes 400 * 2 / 800 - 1 = 0.
    glUniform4f(shader->projectionUniform_, 2 / target_.logical.width, 2 / target_.logical.height, -1, -1);
    glUniform1f(shader->thresholdUniform_, target_.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, picture.gpu_.name());
    if (covers) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, destinationFactor(blend));
    }
    return true;
}

}  // namespace tide7
