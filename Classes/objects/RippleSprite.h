#pragma once

#include <span>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace tide7 {

class Mesh;
class RippleModel;

// A picture of water that fills the window, whatever the node's place and scale, and is bent by ripples.
class RippleSprite : public Sprite {
public:
    // Null when the picture cannot be read. A cell is `meshScale` points at the design size; `radius` is in cells.
    static RippleSprite* createWithFile(std::string_view file, float meshScale = 6.5f, float damping = 0.96875f,
                                        float maxTexOffset = 0.5f, unsigned radius = 5);

    bool initWithFileName(std::string_view file, float meshScale, float damping, float maxTexOffset, unsigned radius);

    // In the parent's space.
    void initiateRippleAtLocation(Point point);
    // In world space.
    void playWaves(Point point);
    void myTouch(std::span<const Touch> touches);
    void myTouch(const Touch& touch) { playWaves(touch.location); }

    // One step of the water.
    void update();
    const RippleModel* getModel() const { return rippleModel; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    static const char* const shader_vert;
    static const char* const shader_frag;

    bool setupGL(float damping, float maxTexOffset, unsigned radius);
    void loadShaders();
    void setupBuffers();

    float screenWidth = 0;
    float screenHeight = 0;
    float cellSize = 0;
    RefPtr<RippleModel> rippleModel;
    RefPtr<Mesh> mesh;
};

}  // namespace tide7
