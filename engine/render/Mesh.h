#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/GpuObject.h"

namespace tide7 {

// An indexed triangle strip in three buffers, for `Renderer::drawMesh`. A buffer is uploaded only after it changed.
class Mesh : public Ref {
public:
    static Mesh* create() { return make<Mesh>(); }

    // Two numbers a vertex, which reach the shader as they are. Texture coordinate (0, 0) is a picture's top left.
    void setPositions(std::span<const float> pairs) { positions_.assign(pairs); }
    void setTexCoords(std::span<const float> pairs) { texCoords_.assign(pairs); }
    void setIndices(std::span<const std::uint16_t> strip) { indices_.assign(strip); }

private:
    friend class Renderer;

    template <class T>
    struct Buffer {
        std::vector<T> values;
        GpuObject gpu{GpuObject::Kind::Buffer};
        bool changed = false;

        void assign(std::span<const T> newValues) {
            values.assign(newValues.begin(), newValues.end());
            changed = true;
        }
    };

    Buffer<float> positions_;
    Buffer<float> texCoords_;
    Buffer<std::uint16_t> indices_;
};

}  // namespace tide7
