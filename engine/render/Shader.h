#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/GpuObject.h"

namespace tide7 {

// What a vertex program calls its inputs.
struct ShaderAttributes {
    std::string position = "a_position";
    std::string texCoord = "a_texCoord";
    std::string color = "a_color";
};

// A GL ES 2.0 program. Equal sources give the same object, so its users batch together. It is compiled at its first
// use and again in a new context; one that does not compile is logged and draws nothing.
// The texture is on unit 0, with premultiplied alpha.
class Shader : public Ref {
public:
    // With the standard vertex program, which hands on `varying vec2 v_texCoord` and `varying vec4 v_color`.
    static Shader* create(std::string_view fragmentSource);
    static Shader* create(std::string_view vertexSource, std::string_view fragmentSource,
                          const ShaderAttributes& attributes = {});

    Shader(std::string_view vertexSource, std::string_view fragmentSource, ShaderAttributes attributes);

private:
    friend class Renderer;

    enum Location : unsigned { kPosition, kColor, kTexCoord };

    // Makes it the context's program.
    bool use();
    bool link();

    std::string vertexSource_;
    std::string fragmentSource_;
    ShaderAttributes attributes_;
    GpuObject program_{GpuObject::Kind::Program};
    int projectionUniform_ = -1;
    int thresholdUniform_ = -1;
    bool broken_ = false;
};

}  // namespace tide7
