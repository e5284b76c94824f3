/*
 * Draws small scenes of flat coloured cells off screen and compares what comes out with rows of
 * letters, one letter a cell, the top row first and a dot where nothing shows. A test fills the
 * scene of its fixture, draws it through seen, pixel or frame, and then reads the renderer's
 * counts. Those counts belong to the latest frame, so they mean something only after one is drawn.
 * Two tests leave the scene aside and drive the renderer themselves between beginFrame and
 * endFrame. Loaded pictures are first saved as files, and the default texture format is put back
 * after use because it is shared state.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using RendererTest = Canvas;

// Cuts its whole subtree to its own rectangle. The rectangle goes through toWorld first, so under
// a scale of 2 a node of 10 points cuts at 20.
class Scissored : public Node {
    void drawTree(Renderer& renderer, const Affine& toWorld) override {
        renderer.pushScissor(toWorld.apply(Rect({}, size())));
        Node::drawTree(renderer, toWorld);
        // Must follow the subtree and match the push above, or the siblings drawn later would be
        // cut as well.
        renderer.popScissor();
    }
};

// From back to front the pictures are B, R, G and then R twice. The last two are neighbours with
// one texture and merge, which makes 4 calls for 5 quads. The first R cannot join them, since G is
// drawn between and has to cover it.
TEST_F(RendererTest, KeepsTheOrderOfTheTreeAndMergesOnlyNeighbours) {
    Sprite* parent = scene->add(sprite({"RRR"}, 10));
    parent->add(sprite({"G"}, 10), 1);
    parent->add(sprite({"BBBB"}, 10), -1);
    for (const float x : {10, 40}) scene->add(Sprite::createWithTexture(parent->texture())).anchor(0, 0).at(x, 10);
    EXPECT_THAT(seen(5, 2, 10), ElementsAre(".RRRR", "GRRB."));
    EXPECT_EQ(context->renderer().counts().drawCalls, 4);
    EXPECT_EQ(context->renderer().counts().quads, 5);
}

// In plain tree order the pictures alternate R G R G R G R, which would take 7 calls. Drawn by
// material, the three members give one call of reds and one of greens. The sprite at z 1 stays a
// third call: it must cover the green cell at x 50, so reds may not be gathered across different
// z.
TEST_F(RendererTest, DrawsASwarmPictureByPicture) {
    Texture* red = sprite({"R"}, 10)->texture();
    Texture* green = sprite({"G"}, 10)->texture();
    for (const float x : {0, 20, 40}) {
        Sprite* member = scene->add(Sprite::createWithTexture(red)).anchor(0, 0).at(x, 0);
        member->add(Sprite::createWithTexture(green)).anchor(0, 0).at(10, 0);
        member->setDrawnByMaterial(true);
    }
    scene->add(Sprite::createWithTexture(red), 1).anchor(0, 0).at(50, 0)->setDrawnByMaterial(true);
    EXPECT_THAT(seen(6, 1, 10), ElementsAre("RGRGRR"));
    EXPECT_EQ(context->renderer().counts().drawCalls, 3);
}

TEST_F(RendererTest, SmallPicturesShareACallFromTheirSecondFrameAndLookTheSame) {
    scene->add(sprite({"RG", "BW"}, 10));
    scene->add(sprite({"G.", "RR"}, 1)).at(20, 0).scale(10);
    scene->add(sprite({"B"}, 10)).at(40, 10);
    const Image first = frame();
    EXPECT_EQ(context->renderer().counts().drawCalls, 3);
    // Enough passing pictures to fill the shared texture several times.
    for (int i = 0; i < 300; ++i) {
        // Two frames for each passing picture, because a picture moves to the shared texture only
        // from its second frame on.
        Node* passing = scene->add(sprite({"W"}, 190)).at(200, 0);
        director.drawFrame();
        director.drawFrame();
        passing->removeFromParent();
    }
    // Compares pixel by pixel with the tolerance of LooksLike, because sampling from another
    // texture may round differently.
    EXPECT_THAT(frame().pixels, testing::Pointwise(testing::Truly([](const auto& pair) {
                                                       return testing::Value(std::get<0>(pair),
                                                                             LooksLike(std::get<1>(pair)));
                                                   }),
                                                   first.pixels));
    EXPECT_EQ(context->renderer().counts().drawCalls, 1);
}

// 20001 quads in 2 calls mean that a batch holds at least 10001 and fewer than 20001. The green
// quad comes last and lies over the red ones, so pixel 0,0 also shows that the second batch is
// drawn, and after the first.
TEST_F(RendererTest, DrawsMoreQuadsThanOneBatchHolds) {
    Renderer& renderer = context->renderer();
    renderer.beginFrame({120, 80});
    for (int i = 0; i < 20000; ++i) renderer.fillRect({}, {0, 0, 1, 1}, kRed);
    renderer.fillRect({}, {0, 0, 1, 1}, kGreen);
    renderer.endFrame();
    EXPECT_EQ(renderer.counts().drawCalls, 2);
    EXPECT_THAT(renderer.readPixel(0, 0), LooksLike(kGreen));
}

// Colours are premultiplied, so a source adds its own value and keeps 1 - alpha of what lies
// below. Half red over blue 200 gives red 128 and blue 200 * 127 / 255 = 100. White tinted green
// at opacity 64 gives green 64 and blue 200 * 191 / 255 = 150. Additive light leaves the blue at
// 200.
TEST_F(RendererTest, BlendsAlphaTintOpacityAndLight) {
    Image({8, 8}, premultiplied(kRed, 128)).save("half.png");
    scene->add(ColorLayer::create({0, 0, 200}));
    scene->add(Sprite::create("half.png")).at(10, 10);
    Sprite* tinted = scene->add(sprite({"W"}, 10)).at(20, 0).color(kGreen).opacity(64);
    scene->add(sprite({"R"}, 10)).at(40, 0).opacity(128)->setBlend(Blend::Additive);
    // Neither the colour nor the opacity passes to a child.
    tinted->add(sprite({"W"}, 4));
    EXPECT_THAT(pixel(10, 10), LooksLike(Color{128, 0, 100}));
    EXPECT_THAT(pixel(25, 5), LooksLike(Color{0, 64, 150}));
    EXPECT_THAT(pixel(45, 5), LooksLike(Color{128, 0, 200}));
    EXPECT_THAT(pixel(22, 2), LooksLike(kWhite));
}

// In points, outer covers 10 to 30 both ways. Inner starts at 10 + 5 * 2 = 20 and would reach 60,
// but is cut to outer's edge at 30, which leaves one green cell. The blue sprite lies outside both
// and shows that the scissors are gone after the subtree.
TEST_F(RendererTest, ScissorsNestUnderScaleInALetterbox) {
    director.setWindowSize({40, 40});
    context->renderer().setViewport(Viewport::letterbox(kPixels, {40, 40}));
    Node* outer = scene->add(make<Scissored>()).at(10, 10).size(10, 10).scale(2);
    outer->add(ColorLayer::create(kRed)).at(-10, -10);
    Node* inner = outer->add(make<Scissored>()).at(5, 5).size(20, 20);
    inner->add(ColorLayer::create(kGreen)).at(-10, -10);
    scene->add(sprite({"B"}, 10));
    EXPECT_EQ(context->renderer().viewport().x, 20);
    EXPECT_THAT(seen(4, 4, 20), ElementsAre("....", ".RG.", ".RR.", "B..."));
}

TEST_F(RendererTest, StencilsTakeAlphaInvertAndNest) {
    ClippingNode* outer = scene->add(ClippingNode::create(sprite({"WW.W"}, 10)));
    outer->add(ColorLayer::create(kRed));
    // Without a threshold the stencil's transparent third cell lets the content through as well. A
    // threshold of 0 closes it.
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("RRRR."));
    outer->setAlphaThreshold(0);
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("RR.R."));

    ClippingNode* inner = outer->add(ClippingNode::create(sprite({"W"}, 10)));
    inner->setInverted(true);
    inner->add(ColorLayer::create(kGreen));
    // Inner shows green except in its first cell, and only where outer lets anything through:
    // cells 1 and 3.
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("RG.G."));
    outer->setInverted(true);
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("..G.G"));
    // A stencil scaled to nothing covers no cell, so the inverted outer node shows everything. Red
    // remains only in the first cell, which inner still leaves out.
    outer->stencil()->setScale(0);
    scene->add(sprite({"B"}, 10)).at(40, 0);
    EXPECT_THAT(seen(5, 1, 10), ElementsAre("RGGGB"));
}

TEST_F(RendererTest, DrawsWithCustomProgramsAndSurvivesABrokenOne) {
    // The opacity of 0 shows that a sprite with its own program is still drawn: this program reads
    // only the texture and ignores the sprite's colour. Its grba order turns red (1, 0, 0, 1) into
    // green (0, 1, 0, 1).
    Sprite* swapped = scene->add(sprite({"R"}, 10)).opacity(0);
    swapped->setShader(Shader::create(R"(precision mediump float; varying vec2 v_texCoord; uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).grba; })"));
    // A program that does not compile costs only its own sprite. The blue one after it must still
    // appear.
    scene->add(sprite({"R"}, 10)).at(10, 0)->setShader(Shader::create("no program"));
    scene->add(sprite({"B"}, 10)).at(20, 0);
    EXPECT_THAT(seen(3, 1, 10), ElementsAre("G.B"));
}

TEST_F(RendererTest, DrawsAMeshAndTakesUpItsChanges) {
    Shader* shader = Shader::create(
        "attribute vec4 p; attribute vec2 t; varying vec2 v; void main() { gl_Position = p; v = t; }",
        "precision mediump float; varying vec2 v; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, v); }",
        {"p", "t"});
    Texture* texture = Texture::create(picture({"R", "G"}, 8));
    Mesh* mesh = Mesh::create();
    // Two floats a vertex, in the order top left, bottom left, top right, bottom right. The
    // texture coordinates below follow the same order.
    mesh->setPositions(std::array{-1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f, -1.f});
    mesh->setIndices(std::array<std::uint16_t, 4>{0, 1, 2, 3});
    Renderer& renderer = context->renderer();
    // The second round changes only the texture coordinates of a mesh that has already been drawn,
    // so it fails if the first upload is used again. With top 0 the upper edge takes the red first
    // row of the picture; with top 1 the picture stands on its head and green is there.
    for (const float top : {0.f, 1.f}) {
        mesh->setTexCoords(std::array{0.f, top, 0.f, 1 - top, 1.f, top, 1.f, 1 - top});
        renderer.beginFrame({120, 80});
        renderer.drawMesh({texture, shader}, *mesh);
        renderer.endFrame();
        // Row 70 of 80 counts from the bottom, so this pixel lies in the upper half.
        EXPECT_THAT(renderer.readPixel(60, 70), LooksLike(top == 0 ? kRed : kGreen));
    }
}

// The stencil removes the white cell, so the capture has to apply clipping too. A capture that was
// upside down would read B. above RG.
TEST_F(RendererTest, ACaptureIsUprightAsASpriteAndAsAFile) {
    ClippingNode* content = ClippingNode::create(sprite({"WW", "W."}, 16));
    content->setAlphaThreshold(0);
    content->add(sprite({"RG", "BW"}, 16));
    RenderTexture* shot = RenderTexture::create({32, 32});
    ASSERT_TRUE(shot->capture({content}));
    Sprite* shown = scene->add(Sprite::createWithTexture(shot->texture())).anchor(0, 0);
    EXPECT_THAT(seen(2, 2, 16), ElementsAre("RG", "B."));

    for (const char* name : {"shot.png", "shot.jpg"}) {
        ASSERT_TRUE(shot->save(name));
        ASSERT_TRUE(shown->setPicture(name));
        // The file is 32 pixels wide and loads as an asset at two pixels a point, so it measures
        // 16 points and needs a scale of 2 to fill the same cells. JPEG has no alpha, so there the
        // cut cell has to come out black.
        shown->setScale(2);
        EXPECT_THAT(seen(2, 2, 16), ElementsAre("RG", "B.")) << name;
    }
    EXPECT_FALSE(shot->save("/no/such/folder/shot.jpg"));
}

TEST_F(RendererTest, PicturesComeBackInANewContext) {
    picture({"RG"}, 400).save("large.png");
    // 800 pixels make 400 points, and a tenth of that gives two cells of 20.
    scene->add(Sprite::create("large.png")).anchor(0, 0).scale(0.1f);
    scene->add(sprite({"BW"}, 20)).at(40, 0);
    // The small picture comes from its own texture in a context's first frame, and from the shared one after that.
    for (int contexts = 0; contexts < 2; ++contexts) {
        for (int frames = 0; frames < 3; ++frames) EXPECT_THAT(seen(4, 1, 20), ElementsAre("RGBW"));
        // The old context goes before the new one is made. A plain assignment would create the new
        // one while the old still lived. The sprites outlast both and must get their pixels again.
        context = nullptr;
        context = OffscreenContext::create(kPixels);
    }
}

TEST_F(RendererTest, SixteenBitsApplyToPicturesLoadedFromThenOn) {
    Image image({3, 3}, {110, 110, 110});
    image.at(0, 0) = kClear;
    image.save("fine.png");
    image.save("coarse.png");
    scene->add(Sprite::create("fine.png")).anchor(0, 0).scale(20);
    // The default goes back before anything is drawn, so a texture has to keep the format that
    // held when it was created. Four bits a channel step by 17: 110 / 17 is 6.47, and 6 * 17 =
    // 102.
    Texture::setDefaultFormat(PixelFormat::Rgba4444);
    scene->add(Sprite::create("coarse.png")).anchor(0, 0).scale(20).at(40, 0);
    Texture::setDefaultFormat(PixelFormat::Rgba8888);
    EXPECT_THAT(pixel(25, 5), LooksLike(Color{110, 110, 110}));
    EXPECT_THAT(pixel(65, 5), LooksLike(Color{102, 102, 102}));
}

// A small picture in 16 bits goes into the shared texture beside those in 32 bits, its soft and turned edges as well.
TEST_F(RendererTest, SmallPicturesInSixteenBitsShareACallAndLookTheSame) {
    picture({"RGBW", "W.RG", "B.GR", "GRW."}, 1).save("coarse.png");
    Texture::setDefaultFormat(PixelFormat::Rgba4444);
    // A broken scale and a slight turn put the edges between pixels, where a difference in
    // sampling would show.
    Sprite* coarse = scene->add(Sprite::create("coarse.png")).anchor(0, 0).at(4, 4).scale(9.5f).rotation(12);
    Texture::setDefaultFormat(PixelFormat::Rgba8888);
    scene->add(sprite({"W."}, 9)).at(45, 30);
    // Uses the texture of the first sprite, but the white one lies between them, so the first
    // frame needs 3 calls and not 2.
    scene->add(Sprite::createWithTexture(coarse->texture())).anchor(0, 0).at(80, 10).scale(6.6f);
    const Image first = frame();
    EXPECT_EQ(context->renderer().counts().drawCalls, 3);
    frame();
    EXPECT_EQ(frame().pixels, first.pixels);
    EXPECT_EQ(context->renderer().counts().drawCalls, 1);
}

// Sixteen bits dither a soft edge, so that over a few pixels it keeps the colour and the fade that it was drawn with
// rather than falling into stripes.
TEST_F(RendererTest, ASoftEdgeInSixteenBitsKeepsItsShadeOverAFewPixels) {
    constexpr int kWidth = 96;
    constexpr int kSquare = 4;
    constexpr int kStraight[] = {30, 110, 150};
    // Whole-number division cuts off the same fraction in the picture and in the expected sum
    // below, so it cannot cause a difference. At x 48 alpha is 128 and the blue part 150 * 128 /
    // 255 = 75.
    const auto premultiplied = [&](int part, int x) { return kStraight[part] * (x * 255 / (kWidth - 1)) / 255; };
    Image ramp({kWidth, kSquare}, kClear);
    for (int y = 0; y < kSquare; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto part = [&](int index) { return static_cast<std::uint8_t>(premultiplied(index, x)); };
            ramp.at(x, y) = Color{part(0), part(1), part(2), static_cast<std::uint8_t>(x * 255 / (kWidth - 1))};
        }
    }
    ramp.save("edge.png");
    Texture::setDefaultFormat(PixelFormat::Rgba4444);
    // A texel a pixel of the frame, drawn on black.
    scene->add(Sprite::create("edge.png")).anchor(0, 0).scale(kAssetScale);
    Texture::setDefaultFormat(PixelFormat::Rgba8888);
    const Image drawn = frame();
    for (int left = 0; left < kWidth; left += kSquare) {
        for (int part = 0; part < 3; ++part) {
            double seen = 0;
            double meant = 0;
            for (int y = 0; y < kSquare; ++y) {
                for (int x = left; x < left + kSquare; ++x) {
                    const Color pixel = drawn.at(x, drawn.height - 1 - y);
                    seen += part == 0 ? pixel.r : part == 1 ? pixel.g : pixel.b;
                    meant += premultiplied(part, x);
                }
            }
            // Plain rounding would not pass for flat areas of such shades: the nearest step to 75
            // is 68, which is 7 off, while a mean over 4 by 4 pixels may be 4 off.
            EXPECT_NEAR(seen / (kSquare * kSquare), meant / (kSquare * kSquare), 4)
                << "x " << left << ", part " << part;
        }
    }
}

TEST_F(RendererTest, APictureThatBreaksOffIsReportedAndNotDrawn) {
    picture({"RG"}, 20).save("whole.png");
    // A PNG's signature and header take 33 bytes, so 60 keep the size readable and break off the
    // pixels. The sprite can be created, and the fault shows when it is drawn.
    files::write("cut.png", files::read("whole.png")->substr(0, 60));
    scene->add(Sprite::create("cut.png")).anchor(0, 0);
    EXPECT_THAT(seen(2, 1, 10), ElementsAre(".."));
    EXPECT_THAT(events, ElementsAre("readable picture cut.png"));
}

}  // namespace
}  // namespace tide7
