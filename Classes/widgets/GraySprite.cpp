/*
 * Makes sprites whose shader replaces colour by brightness. The constructor installs the shader,
 * and the factories by path and by name both go through createWithSpriteFrame, where a null frame
 * ends the creation.
 */
#include "widgets/GraySprite.h"

#include "engine/render/Shader.h"

namespace tide7 {
namespace {

// The weights add up to 1, so white stays white, while pure green becomes a grey of 0.587. Alpha
// passes through unchanged.
constexpr std::string_view kGrayProgram = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

}  // namespace

GraySprite* GraySprite::create(std::string_view path) {
    return createWithSpriteFrame(SpriteFrame::createFromFile(path));
}

GraySprite* GraySprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<GraySprite>();
    sprite->setFrame(frame);
    return sprite;
}

GraySprite* GraySprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(SpriteFrameCache::instance()->frame(name));
}

void GraySprite::initProgram() {
    setShader(Shader::create(kGrayProgram));
}

}  // namespace tide7
