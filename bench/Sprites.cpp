// The same frame drawn twice: by the engine from nodes, and by hand in one call.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace tide7::bench {
namespace {

constexpr PixelSize kScreen{960, 640};
constexpr int kSheetSide = 1024;
constexpr int kCell = 128;
constexpr int kCells = kSheetSide / kCell;
constexpr Rect kBackgroundPart{0, 0, kScreen.width, kScreen.height};
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 200;

// Movers share the 8 discs of the sheet's last row in turn: mover 10 takes column 10 % 8 = 2, so x
// = 256 and y = 896.
Rect cellPart(std::size_t mover) {
    return {mover % kCells * kCell, kSheetSide - kCell, kCell, kCell};
}

// The background above, and a row of soft discs below.
Image paintSheet() {
    constexpr float kRadius = kCell / 2.0f;
    Image sheet({kSheetSide, kSheetSide});
    const auto byte = [](auto value) { return static_cast<std::uint8_t>(value); };
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            // Distance from the middle of the pixel's own cell, as a share of the radius: 0 in the
            // middle, 1 at the rim and more in the corners.
            const float fromCenter = Point(x % kCell, y % kCell).distanceTo({kRadius, kRadius}) / kRadius;
            // Opaque out to two thirds of the radius, then fading to nothing at the rim: at 0.8
            // the alpha is 255 * 3 * 0.2 = 153. The color is premultiplied, as the blend function
            // in BareFrame::draw expects.
            const Color disc = premultiplied({byte(255 - x / 8), byte(x / 4), 60},
                                             byte(255 * std::clamp(3 * (1 - fromCenter), 0.0f, 1.0f)));
            sheet.at(x, y) = y < kSheetSide - kCell ? Color{byte(x / 16), byte(200 - y / 6), 220} : disc;
        }
    }
    return sheet;
}

// The place and angle follow from the frame number alone and nothing adds up between calls, so
// both ways of drawing get the same values for the same frame. The initializers draw from the
// random generator for each element of the vector, in the order of the fields; reordering them
// changes the picture.
struct Mover {
    Point start{rng::unit() * kScreen.width, rng::unit() * kScreen.height};
    Point velocity{rng::unit() * 3, rng::unit() * 2};
    float spin = rng::signedUnit() * 4;

    Point position(int frame) const {
        // Wraps at the screen's edge: from x = 950 at 2 a frame, frame 10 gives 970 and so 10.
        // std::fmod keeps the sign, so this relies on a start and a velocity that are not
        // negative.
        const Point far = start + velocity * static_cast<float>(frame);
        return {std::fmod(far.x, kScreen.width), std::fmod(far.y, kScreen.height)};
    }
    float rotation(int frame) const { return start.x + spin * static_cast<float>(frame); }
};

// The engine's way: one sprite for each mover, over a background, all cut from one texture.
// sprites_[i] belongs to movers[i], so draw() must get as many movers as the constructor was told.
class EngineFrame {
public:
    EngineFrame(const Image& sheet, std::size_t count, int size) {
        Texture* texture = Texture::create(sheet, 1);
        Scene* scene = Scene::create();
        scene->add(Sprite::createWithFrame(SpriteFrame::create(texture, kBackgroundPart))).centered();
        for (std::size_t i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::createWithFrame(SpriteFrame::create(texture, cellPart(i)));
            // The discs are cells of 128 pixels, so a size of 64 gives a scale of 0.5.
            sprites_.emplace_back(scene->add(sprite).scale(static_cast<float>(size) / kCell));
        }
        Director::instance()->runScene(scene);
    }

    void draw(const std::vector<Mover>& movers, int frame) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            sprites_[i]->setPosition(movers[i].position(frame));
            sprites_[i]->setRotation(movers[i].rotation(frame));
        }
        Director::instance()->step();
    }

private:
    std::vector<RefPtr<Sprite>> sprites_;
};

// The yardstick: the same quads in one buffer, drawn by one call. Its members make GL calls as
// they are initialized, so a context must be current before it is constructed.
class BareFrame {
public:
    BareFrame(const Image& sheet, std::size_t count, int size) : half_(static_cast<float>(size) / 2) {
        // Maps 0 to 960 and 0 to 640 onto -1 to 1, as 960 / 480 - 1 = 1. The two divisors are half
        // of kScreen and must change with it.
        attach(GL_VERTEX_SHADER, R"(attribute vec4 corner; varying vec2 uv;
            void main() { gl_Position = vec4(corner.xy / vec2(480.0, 320.0) - 1.0, 0.0, 1.0); uv = corner.zw; })");
        attach(GL_FRAGMENT_SHADER, R"(precision highp float; varying vec2 uv; uniform sampler2D sheet;
            void main() { gl_FragColor = texture2D(sheet, uv); })");
        // A binding takes effect at the next link, so it has to come before glLinkProgram.
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);

        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default filter reads mipmaps, which this texture has none of; without this line it
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     sheet.pixels.data());

        // One quad more than there are movers: the first is the background.
        corners_.resize((count + 1) * 4);
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < corners_.size(); first += 4) {
            // Two triangles that share the diagonal from corner 0 to corner 2. The pattern does
            // not depend on where the quads are, so it is uploaded once. From 16385 quads on, the
            // indices no longer fit in 16 bits.
            for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    }

    void draw(const std::vector<Mover>& movers, int frame) {
        const Point center = kBackgroundPart.center();
        // Quad 0 is drawn first, and so lies behind the discs. Its half axes are half the screen
        // wide and high.
        setQuad(0, center, {center.x, 0}, {0, center.y}, kBackgroundPart);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // Negated because a positive rotation turns a sprite clockwise, while the sine and
            // cosine here turn counterclockwise. The second axis is the first turned by a quarter:
            // (x, y) becomes (-y, x).
            const float angle = -toRadians(movers[i].rotation(frame));
            const Point across = Point(std::cos(angle), std::sin(angle)) * half_;
            setQuad(i + 1, movers[i].position(frame), across, {-across.y, across.x}, cellPart(i));
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // The engine draws in the same context between two calls, so the program, texture,
        // blending, buffers and attributes are all set again each time. Attributes 1 and 2 are
        // switched off in case they were left on.
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // Four corners make six indices: with 2 movers there are 12 corners, and 18 indices are
        // drawn.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    }

private:
    // Goes to the shader as one vec4 with a stride of 0, so it must stay four floats in this order
    // with nothing between them.
    struct Corner {
        Point position;
        Point texCoord;
    };

    void attach(GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    // Corners run counterclockwise from the lower left, the order that the indices count on. The
    // sheet's first row is at texture coordinate 0, so the lower corners take the part's larger y
    // and the picture stands upright.
    void setQuad(std::size_t index, Point center, Point across, Point up, Rect part) {
        Corner* quad = &corners_[index * 4];
        quad[0] = {center - across - up, Point(part.x, part.top()) / kSheetSide};
        quad[1] = {center + across - up, Point(part.right(), part.top()) / kSheetSide};
        quad[2] = {center + across + up, Point(part.right(), part.y) / kSheetSide};
        quad[3] = {center - across + up, part.origin() / kSheetSide};
    }

    float half_;
    std::vector<Corner> corners_;
    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

// Rounding may move the odd edge by a pixel.
bool lookAlike(const Image& a, const Image& b) {
    std::size_t different = 0;
    // Compares green alone and forgives a difference of up to 4. Fewer than one pixel in a hundred
    // may differ by more: of 960 * 640 = 614400 pixels, at most 6143. Both images must be of the
    // same size, as one index serves both.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) different += std::abs(a.pixels[i].g - b.pixels[i].g) > 4;
    return different < a.pixels.size() / 100;
}

}  // namespace

bool sprites(Arguments arguments) {
    const auto context = OffscreenContext::create(kScreen);
    if (!context) return false;
    Renderer& renderer = context->renderer();
    // Before the movers, which draw their random values as they are constructed. The fixed seed
    // gives each run the same scene.
    rng::seed(1);
    const std::vector<Mover> movers(static_cast<std::size_t>(arguments[0]));
    const Image sheet = paintSheet();
    EngineFrame engine(sheet, movers.size(), arguments[1]);
    BareFrame bare(sheet, movers.size(), arguments[1]);

    // In turns, so that whatever else the machine does slows both alike.
    std::vector<double> engineTimes;
    std::vector<double> bareTimes;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        const auto measure = [&](auto& way, std::vector<double>& times) {
            const double time = millisecondsOf([&] {
                way.draw(movers, frame);
                // Reading a pixel back makes the GPU finish the frame, so the time covers the
                // drawing and not just the handing over of commands.
                renderer.readPixel(0, 0);
            });
            if (frame >= kWarmUpFrames) times.push_back(time);
        };
        measure(engine, engineTimes);
        measure(bare, bareTimes);
    }

    // The bare way drew last, so its picture of the last frame is the one read here. The engine's
    // sprites still stand where that same frame put them, and drawing them again without moving
    // them gives the matching picture.
    const Image byHand = renderer.readFrame();
    Director::instance()->drawFrame();
    if (!lookAlike(byHand, renderer.readFrame())) {
        logError("the engine and the hand-written call drew different frames");
        return false;
    }
    report("engine_ms", percentile(engineTimes, 0.5));
    // Medians, so that a few slow frames do not move the result.
    report("bare_ms", percentile(bareTimes, 0.5));
    return true;
}

}  // namespace tide7::bench
