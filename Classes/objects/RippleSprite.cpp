/*
 * Shows a picture as a water surface that points can disturb. Setup loads the picture, sizes a
 * `RippleModel` to the window and hands its arrays to a mesh. From then on `update` steps the
 * model and passes on the new texture coordinates, and `draw` renders the mesh. `update` and the
 * ripple calls check for the model, so they do nothing while there is none.
 */
#include "objects/RippleSprite.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "objects/RippleModel.h"
#include "util/GameTools.h"

namespace tide7 {

// The model's positions are in clip space already, so no matrix is applied.
const char* const RippleSprite::shader_vert = R"(
attribute vec4 position;
attribute vec2 texCoord;
varying highp vec2 texCoordVarying;
void main() {
    gl_Position = position;
    texCoordVarying = texCoord;
})";

const char* const RippleSprite::shader_frag = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 texCoordVarying;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, texCoordVarying);
})";

RippleSprite* RippleSprite::createWithFile(std::string_view file, float meshScale, float damping, float maxTexOffset,
                                           unsigned radius) {
    auto* water = make<RippleSprite>();
    return water->initWithFileName(file, meshScale, damping, maxTexOffset, radius) ? water : nullptr;
}

// The cell grows with the square root of the window's area: at twice the design width and height
// it doubles, and the grid keeps its columns and rows.
bool RippleSprite::initWithFileName(std::string_view file, float meshScale, float damping, float maxTexOffset,
                                    unsigned radius) {
    constexpr float kDesignArea = ScreenFit::designSize.width * ScreenFit::designSize.height;
    const Size window = Director::instance()->windowSize();
    screenWidth = window.width;
    screenHeight = window.height;
    // Any window gets about as many cells.
    cellSize = std::sqrt(screenWidth * screenHeight / kDesignArea) * meshScale;
    // The picture has to come first, since `setupGL` passes its width and height to the model.
    if (!setPicture(file) || !setupGL(damping, maxTexOffset, radius)) return false;
    setBlend(Blend::Replace);
    schedule(&RippleSprite::update);
    return true;
}

bool RippleSprite::setupGL(float damping, float maxTexOffset, unsigned radius) {
    const auto whole = [](float points) { return static_cast<unsigned>(points); };
    auto* model = make<RippleModel>();
    if (!model->initWithScreenWidth(whole(screenWidth), whole(screenHeight), cellSize, radius, whole(width()),
                                    whole(height()), damping, maxTexOffset))
        return false;
    // Stored only once it is initialised, so a model that is not null is ready for use.
    rippleModel = model;
    loadShaders();
    setupBuffers();
    return true;
}

void RippleSprite::loadShaders() {
    setShader(Shader::create(shader_vert, shader_frag, {.position = "position", .texCoord = "texCoord"}));
}

void RippleSprite::setupBuffers() {
    mesh = Mesh::create();
    mesh->setIndices(rippleModel->getIndices());
    mesh->setPositions(rippleModel->getVertices());
    mesh->setTexCoords(rippleModel->getTexCoords());
}

void RippleSprite::initiateRippleAtLocation(Point point) {
    // The model counts y from the top: in a window 768 high, 700 becomes 68.
    if (rippleModel) rippleModel->initiateRippleAtLocation({point.x, screenHeight - point.y});
}

void RippleSprite::playWaves(Point point) {
    initiateRippleAtLocation(parent() ? parent()->toLocal(point) : point);
}

void RippleSprite::myTouch(std::span<const Touch> touches) {
    for (const Touch& touch : touches) myTouch(touch);
}

void RippleSprite::update() {
    if (!rippleModel) return;
    rippleModel->runSimulation();
    mesh->setTexCoords(rippleModel->getTexCoords());
}

// The transform is ignored, so moving or scaling the sprite does not move the water on the screen.
void RippleSprite::draw(Renderer& renderer, const Affine& /*toWorld*/) {
    if (mesh) renderer.drawMesh(material(), *mesh);
}

}  // namespace tide7
