/*
 * Keeps one shader object for each pair of sources and builds its GL program when it is first
 * needed. Creating a shader only stores its sources, so it needs no GL context. The first `use`
 * links the program, which compiles both stages, fixes the attribute slots and then looks up the
 * uniforms. A failure is logged and remembered, and `use` then returns false.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <map>

#include "engine/core/Log.h"

namespace tide7 {
namespace {

// u_projection is the scale and then the shift from world points to clip space.
constexpr std::string_view kStandardVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying highp vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

struct Shaders : Singleton<Shaders> {
    std::map<std::string, RefPtr<Shader>> bySource;
};

// A stage that does not compile is attached all the same; the link then fails, and that is what
// `link` reports to its caller. Deleting an attached shader only marks it, so it lives until the
// program lets it go.
void compileInto(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("a shader does not compile: %s", message);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shader* Shader::create(std::string_view fragmentSource) {
    return create(kStandardVertexSource, fragmentSource);
}

Shader* Shader::create(std::string_view vertexSource, std::string_view fragmentSource,
                       const ShaderAttributes& attributes) {
    // The map's reference keeps the shader alive after its users are gone. Attribute names are no
    // part of the key: equal sources keep the names of the first call.
    RefPtr<Shader>& shader = Shaders::instance()->bySource[std::string(vertexSource).append(fragmentSource)];
    if (!shader) shader = make<Shader>(vertexSource, fragmentSource, attributes);
    return shader;
}

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, ShaderAttributes attributes)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource), attributes_(std::move(attributes)) {}

bool Shader::use() {
    // The program has a name even after a failed link, so broken_ must tell the two apart. It also
    // stops a new attempt and a new log entry at each use.
    if (!program_ && !broken_) broken_ = !link();
    if (broken_) return false;
    glUseProgram(program_.name());
    return true;
}

bool Shader::link() {
    const GLuint program = program_.generate();
    compileInto(program, GL_VERTEX_SHADER, vertexSource_);
    compileInto(program, GL_FRAGMENT_SHADER, fragmentSource_);
    // Slots take effect at the next link, so they are bound before it. They are the same for each
    // program, whatever its source calls the inputs.
    glBindAttribLocation(program, kPosition, attributes_.position.c_str());
    glBindAttribLocation(program, kColor, attributes_.color.c_str());
    glBindAttribLocation(program, kTexCoord, attributes_.texCoord.c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[512] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        logError("a shader program does not link: %s", message);
        return false;
    }
    // Locations exist only after a successful link. A uniform that the program lacks gives -1,
    // which GL ignores when a value is set.
    projectionUniform_ = glGetUniformLocation(program, "u_projection");
    thresholdUniform_ = glGetUniformLocation(program, "u_alphaThreshold");
    return true;
}

}  // namespace tide7
